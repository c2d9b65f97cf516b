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

// The leading number with the form it was written in.
struct LeadingNumber {
    double value = 0.0;
    // The number read includes an exponent: "e" or "E", an optional sign and
    // at least one digit, as in "12e10", "1e000" or "1e+00". An exponent
    // letter without digits after it is not part of the number, so "1e" and
    // "1e+" read as 1 without an exponent; so does a text without a number.
    bool written_with_exponent = false;
};

// ParseLeadingNumber, also telling whether the number has an exponent.
// Throws NumberOutOfRange as ParseLeadingNumber does.
LeadingNumber ReadLeadingNumber(std::string_view text);

// Reads a whole text as one decimal number: blanks around it, an optional
// sign, digits with at most one full stop, an optional exponent.
// Throws NumberOutOfRange when the text is not such a number or overflows.
double TextAsNumber(std::string_view text);

}  // namespace numtext
