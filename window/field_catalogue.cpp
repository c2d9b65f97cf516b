#include "window/field_catalogue.h"

namespace window {

bool FindField(std::string_view name, Field& out) {
    for (const CatalogueRow& row : kCatalogue) {
        if (row.name == name) {
            out = row.field;
            return true;
        }
    }
    return false;
}

}  // namespace window
