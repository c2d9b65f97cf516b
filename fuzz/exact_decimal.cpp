/*
 * Decides whether a double is the nearest one to a decimal by comparing whole numbers of unlimited
 * size, so the check itself never rounds. A decimal and a binary value are each scaled until no
 * negative power is left, then compared limb by limb. The rounding checks take a double apart into
 * an integer and a power of two and compare the decimal with the midpoints to its neighbours. All
 * of this relies on the top limb never being zero, with zero held as no limbs.
 */
#include "exact_decimal.h"

#include <cfloat>
#include <cmath>

namespace fuzz {

BigUint::BigUint(std::uint64_t v) {
    while (v != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(v));
        v >>= 32;
    }
}

BigUint BigUint::FromDigits(std::string_view digits) {
    BigUint n;
    // Nine digits at a time: multiply by 10^9, add the chunk.
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t take = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        // Nine digits keep both chunk and scale, at most 10^9, within 32 bits. A shorter last
        // chunk gets a smaller scale: "12" gives 100.
        std::uint32_t scale = 1;
        for (std::size_t k = 0; k < take; ++k) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
            scale *= 10;
        }
        n.MultiplyBySmall(scale);
        std::uint64_t carry = chunk;
        // With leading zeros the chunk is 0 and the loop adds no limb, so zero stays empty.
        for (std::size_t k = 0; carry != 0; ++k) {
            if (k == n.limbs_.size()) {
                n.limbs_.push_back(0);
            }
            const std::uint64_t sum = n.limbs_[k] + carry;
            n.limbs_[k] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        i += take;
    }
    return n;
}

void BigUint::MultiplyBySmall(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t p = static_cast<std::uint64_t>(limb) * m + carry;
        limb = static_cast<std::uint32_t>(p);
        carry = p >> 32;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    // Only a factor of 0 leaves zero limbs on top.
    Trim();
}

void BigUint::MultiplyByPowerOfTen(long long k) {
    for (; k >= 9; k -= 9) {
        MultiplyBySmall(1'000'000'000u);
    }
    for (; k > 0; --k) {
        MultiplyBySmall(10);
    }
}

void BigUint::MultiplyByPowerOfTwo(long long k) {
    // Zero must return here, or the insertion below would give it limbs and IsZero would fail.
    if (IsZero() || k <= 0) {
        return;
    }
    // Whole limbs first, then the remaining bits: k = 70 inserts two zero limbs and multiplies by
    // 2^6.
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(k / 32), 0u);
    const unsigned shift = static_cast<unsigned>(k % 32);
    if (shift != 0) {
        MultiplyBySmall(1u << shift);
    }
}

void BigUint::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

int Compare(const BigUint& x, const BigUint& y) {
    // More limbs means a larger number only because both sides are trimmed.
    if (x.limbs_.size() != y.limbs_.size()) {
        return x.limbs_.size() < y.limbs_.size() ? -1 : 1;
    }
    for (std::size_t i = x.limbs_.size(); i-- > 0;) {
        if (x.limbs_[i] != y.limbs_[i]) {
            return x.limbs_[i] < y.limbs_[i] ? -1 : 1;
        }
    }
    return 0;
}

int CompareWithBinary(const ExactDecimal& d, std::uint64_t k, long long e) {
    // digits × 10^power against k × 2^e, both sides scaled to integers.
    BigUint left = BigUint::FromDigits(d.digits);
    BigUint right(k);
    if (d.power >= 0) {
        left.MultiplyByPowerOfTen(d.power);
    } else {
        // A negative power moves to the other side as a positive one: 25 × 10^-1 against 5 × 2^-1
        // becomes 50 against 50.
        right.MultiplyByPowerOfTen(-d.power);
    }
    if (e >= 0) {
        right.MultiplyByPowerOfTwo(e);
    } else {
        left.MultiplyByPowerOfTwo(-e);
    }
    return Compare(left, right);
}

namespace {

// x = m × 2^e with m a 53-bit integer (or smaller for subnormals).
void Decompose(double x, std::uint64_t& m, long long& e) {
    int exp = 0;
    const double frac = std::frexp(x, &exp);  // x = frac × 2^exp, 0.5 <= frac < 1
    e = exp - 53;
    if (e < -1074) {
        e = -1074;  // subnormal: fixed spacing
    }
    // Exact, as no set bit falls below 2^e: 1.0 gives m = 2^52, e = -52, and the smallest
    // subnormal gives m = 1.
    m = static_cast<std::uint64_t>(std::ldexp(frac, exp - static_cast<int>(e)));
}

}  // namespace

bool RoundsBeyondDoubleRange(const ExactDecimal& d) {
    // Halfway between DBL_MAX and 2^1024 a tie goes to the even neighbour,
    // which is 2^1024: beyond the range.
    // DBL_MAX + half an ulp = (2^54 - 1) × 2^970.
    return CompareWithBinary(d, (std::uint64_t{1} << 54) - 1, 970) >= 0;
}

bool IsCorrectlyRounded(const ExactDecimal& d, double x) {
    // Written as a negation so that NaN is refused too.
    if (!(x >= 0) || !std::isfinite(x)) {
        return false;
    }
    std::uint64_t m = 0;
    long long e = 0;
    if (x == 0) {
        m = 0;
        e = -1074;
    } else {
        Decompose(x, m, e);
    }
    const bool even = m % 2 == 0;
    // Upper midpoint (2m + 1) × 2^(e-1).
    const int above = CompareWithBinary(d, 2 * m + 1, e - 1);
    // A tie belongs to the neighbour with even m.
    if (above > 0 || (above == 0 && !even)) {
        return false;
    }
    // Zero has no lower neighbour to check, and 2m - 1 would wrap round.
    if (m == 0) {
        return true;
    }
    // Lower midpoint: the spacing below a power of two is half as wide.
    std::uint64_t lower_k = 2 * m - 1;
    long long lower_e = e - 1;
    // For 1.0 the lower midpoint is (2^54 - 1) × 2^-54. At e = -1074 the spacing below is no
    // narrower, so the smallest normal is left out.
    if (m == (std::uint64_t{1} << 52) && e > -1074) {
        lower_k = 4 * m - 1;
        lower_e = e - 2;
    }
    const int below = CompareWithBinary(d, lower_k, lower_e);
    return below > 0 || (below == 0 && even);
}

}  // namespace fuzz
