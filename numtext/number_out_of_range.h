#pragma once

#include <string>

#include "errors/computation_error.h"

namespace numtext {

// Raised when a text cannot be read as a finite double: its decimal value lies
// beyond the range of a double, or it is not a number at all where a whole
// number is required. Also raised when a non-finite double is to be written.
class NumberOutOfRange : public errors::ComputationError {
  public:
    explicit NumberOutOfRange(const std::string& what) : errors::ComputationError(what) {}
};

}  // namespace numtext
