#pragma once

#include <cstdint>

// The first step of every number writer, open to the tests: a magnitude
// taken to 15 significant digits, exactly the digits that "%.14e" prints.
namespace numtext::detail {

struct Significand {
    // The 15 digits as one integer, 10^14 <= digits < 10^15; 0 for zero.
    std::uint64_t digits = 0;
    int power = 0;  // decimal power of the first digit; 0 for zero
};

// magnitude is finite and not negative.
Significand SignificantDigits(double magnitude);

}  // namespace numtext::detail
