/*
 * Counts a surrogate pair as one character and a lone surrogate as one too, so exactly max_
 * characters still pass.
 */
#include "ui/length_validator.h"

namespace ui {

QValidator::State LengthValidator::validate(QString& input, int& /*pos*/) const {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!(input.at(i).isLowSurrogate() && i > 0 && input.at(i - 1).isHighSurrogate())) {
            ++characters;
        }
    }
    return characters <= max_ ? Acceptable : Invalid;
}

}  // namespace ui
