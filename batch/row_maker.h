#pragma once

#include <string_view>

#include "batch/options.h"
#include "batch/worker_datums.h"
#include "chains/row_chain.h"
#include "position/position_text.h"

// One position text to the result columns of its row: the text read as a
// position once, and its row made by the chains (chains::RowChain) with the
// datum step of the run's transformation.
namespace batch {

using chains::RowPlace;
using chains::RowResult;

// How the run's options read a position text: with --en as an easting and
// northing in the squares of the grid chosen, with the Irish Grid a letter
// N, S, E or W with figures as an Irish Grid reference.
position::ReadOptions ReadOptionsOf(const Options& options);

// The chains' request of the run's options: the columns chosen, the figures
// of grid_ref, square centres and heights.
// The chains' request of the run's options: the columns chosen (and those
// of a GIS format's point), the figures of grid_ref, square centres and
// heights.
chains::RowRequest RowRequestOf(const Options& options);

class RowMaker {
  public:
    // Converts by the datum step of `datum`, and with --height the heights
    // by its height step.
    RowMaker(const Options& options, const chains::RunSteps& steps);
    explicit RowMaker(const Options& options) : RowMaker(options, StepsWithoutFiles(options)) {}

    // Reads `text` as one position and fills `out`; with --height, `height`
    // is the text of the position's height: ellipsoidal for a WGS84
    // position, ODN for a grid reference or easting and northing. Returns
    // whether the row converted.
    bool Convert(std::string_view text, std::string_view height, RowResult& out);
    // The same with the text already read into `position`.
    bool Convert(const position::Position& position, std::string_view height, RowResult& out);

    // The results of a record that is not converted: every column empty but
    // the error, and the reason: `reason`, or else the error's text.
    static void Fail(chains::RowError error, RowResult& out, std::string_view reason = {}) {
        chains::RowChain::Fail(error, out, reason);
    }

    // Why the text of the last Convert is no position; empty when it is one,
    // even one that did not convert.
    const position::Refusal& LastRefusal() const { return last_->refusal; }
    // The position of the last Convert, as read.
    const position::Position& LastPosition() const { return *last_; }

  private:
    bool heights_;
    position::ReadOptions read_options_;
    position::Position position_;
    const position::Position* last_ = &position_;  // the position of the last Convert
    chains::RowChain chain_;
};

}  // namespace batch
