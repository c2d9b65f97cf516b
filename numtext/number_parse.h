#pragma once

#include <string_view>

namespace numtext {

// Reads the number at the start of a field text: blanks, tabs and line feeds
// are skipped anywhere, then an optional sign, digits with at most one full
// stop, and an optional exponent ("e" or "E", optional sign, at least one
// digit). Reading stops at the first character that cannot continue the
// number. A text holding no leading digit gives 0. The result is the double
// nearest the decimal value; regional settings never matter.
// Throws NumberOutOfRange when the value overflows a double (underflow gives 0).
double ParseLeadingNumber(std::string_view text);

// Reads a whole text as one decimal number: blanks around it, an optional
// sign, digits with at most one full stop, an optional exponent.
// Throws NumberOutOfRange when the text is not such a number or overflows.
double TextAsNumber(std::string_view text);

}  // namespace numtext
