#pragma once

#include <string>

#include "errors/computation_error.h"

namespace geodesy {

// Raised by a geodesy function whose arithmetic faults: a division by zero,
// a result that is not finite, or an iteration that cannot settle. No
// infinity or NaN ever leaves a geodesy function.
class ArithmeticError : public errors::ComputationError {
  public:
    explicit ArithmeticError(const std::string& what) : errors::ComputationError(what) {}
};

}  // namespace geodesy
