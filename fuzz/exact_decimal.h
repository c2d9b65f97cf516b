#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Slow, exact arithmetic for checking the number-text rules: decimal numbers
// as digit strings and a power of ten, compared exactly against binary
// doubles and the midpoints between them.
namespace fuzz {

// An unsigned integer of any size, 32-bit limbs, least significant first.
class BigUint {
  public:
    explicit BigUint(std::uint64_t v = 0);
    static BigUint FromDigits(std::string_view digits);  // decimal digits only

    void MultiplyBySmall(std::uint32_t m);
    void MultiplyByPowerOfTen(long long k);
    void MultiplyByPowerOfTwo(long long k);
    bool IsZero() const { return limbs_.empty(); }

    friend int Compare(const BigUint& x, const BigUint& y);

  private:
    void Trim();
    std::vector<std::uint32_t> limbs_;
};

// A non-negative decimal value: digits × 10^power (digits without leading
// zeros; empty for zero).
struct ExactDecimal {
    std::string digits;
    long long power = 0;

    bool IsZero() const { return digits.empty(); }
    // Decimal exponent of the leading digit.
    long long LeadingPower() const { return static_cast<long long>(digits.size()) - 1 + power; }
};

// -1, 0 or 1 as d is below, equal to or above k × 2^e.
int CompareWithBinary(const ExactDecimal& d, std::uint64_t k, long long e);

// Whether the double x (finite, not negative) is the correctly rounded value
// of d (round to nearest, ties to even). Values that round beyond the largest
// double must overflow instead: see RoundsBeyondDoubleRange.
bool IsCorrectlyRounded(const ExactDecimal& d, double x);
bool RoundsBeyondDoubleRange(const ExactDecimal& d);

}  // namespace fuzz
