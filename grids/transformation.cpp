/*
 * Turns a transformation into its option, short and long names and an option name back into a
 * transformation; TransformationNamed compares against OptionNameOf itself, so it accepts exactly
 * the spellings that function gives, case included.
 */
#include "grids/transformation.h"

namespace grids {

std::string_view OptionNameOf(Transformation t) {
    return t == Transformation::Ostn15 ? "ostn15" : "helmert";
}

std::optional<Transformation> TransformationNamed(std::string_view option_name) {
    for (const Transformation t : {Transformation::Helmert, Transformation::Ostn15}) {
        if (option_name == OptionNameOf(t)) {
            return t;
        }
    }
    return std::nullopt;
}

std::string_view ShortNameOf(Transformation t) {
    return t == Transformation::Ostn15 ? "OSTN15" : "Helmert";
}

std::string_view LongNameOf(Transformation t) {
    return t == Transformation::Ostn15 ? "OSTN15" : "the seven-parameter Helmert shift";
}

}  // namespace grids
