#include "window/field_catalogue.h"

namespace window {

bool FindField(std::string_view name, Field& out) {
    for (const FieldSpec& spec : kCatalogue) {
        if (spec.name == name) {
            out = spec.field;
            return true;
        }
    }
    return false;
}

}  // namespace window
