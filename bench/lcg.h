#pragma once

// A small deterministic generator, so every run of a benchmark converts the
// same points.
namespace bench {

class Lcg {
  public:
    double Uniform(double lo, double hi) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }

  private:
    unsigned long long state_ = 20240601;
};

}  // namespace bench
