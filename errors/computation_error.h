#pragma once

#include <stdexcept>
#include <string>

namespace errors {

// The one kind of failure a chain can meet: a figure that cannot be had as a
// finite double, whether a number text lies beyond the range of a double or
// an arithmetic step faults. The number and arithmetic errors derive from
// it, so a chain catches them in one place.
class ComputationError : public std::runtime_error {
  public:
    explicit ComputationError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace errors
