#pragma once

#include <string>
#include <string_view>

namespace numtext {

// Writes a value with a digit pattern such as "0.0000000" or "000000": at
// least as many integer digits as the pattern has zeros before its point,
// exactly as many decimals as it has after it. Halves are judged on the value
// taken to 15 significant digits and round away from zero. A result that
// rounds to zero carries no sign. Never uses an exponent.
// Throws NumberOutOfRange for a non-finite value.
std::string FormatPattern(double value, std::string_view pattern);

// Decimal text with a sign position: " 171764" for positive values and zero,
// "-5" for negative ones; integers have no point.
std::string NumberToText(double value);

// Decimal text of a number written without a pattern: "49", "-1".
std::string DefaultNumberText(double value);

// The greatest integer not above x (floor).
double IntPart(double x);

// x with its fraction dropped (toward zero).
double FixPart(double x);

}  // namespace numtext
