#pragma once

#include "geodesy/arithmetic_error.h"
#include "numtext/number_out_of_range.h"

namespace window {

// Runs one of the window's chains. A number beyond the range of a double or
// an arithmetic fault inside it never reaches the toolkit: the chain's own
// outputs are blanked instead, and the next edit computes afresh.
template <typename Chain, typename Blanking>
void RunOrBlank(Chain&& chain, Blanking&& blank) {
    try {
        chain();
    } catch (const numtext::NumberOutOfRange&) {
        blank();
    } catch (const geodesy::ArithmeticError&) {
        blank();
    }
}

}  // namespace window
