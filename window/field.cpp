/*
 * Scans the field names for an exact, case-sensitive match, leaving `out` untouched on a miss.
 */
#include "window/field.h"

namespace window {

bool FindField(std::string_view name, Field& out) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (kFieldNames[i] == name) {
            out = static_cast<Field>(i);
            return true;
        }
    }
    return false;
}

}  // namespace window
