#pragma once

#include <stdexcept>
#include <string>

namespace geodesy {

// Raised by a geodesy function whose arithmetic faults: a division by zero,
// a result that is not finite, or an iteration that cannot settle. No
// infinity or NaN ever leaves a geodesy function.
class ArithmeticError : public std::runtime_error {
  public:
    explicit ArithmeticError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace geodesy
