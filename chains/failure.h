#pragma once

#include "errors/computation_error.h"

namespace chains::detail {

// The one failure policy of the chains: a number beyond the range of a
// double or an arithmetic fault anywhere in a run ends it, and the chain then
// blanks its outputs instead of showing anything half made. Runs `step` and
// gives what it returns, or false when it failed so.
template <typename Step>
bool Succeeds(Step&& step) {
    try {
        return step();
    } catch (const errors::ComputationError&) {
        return false;
    }
}

}  // namespace chains::detail
