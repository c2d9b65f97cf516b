#pragma once

#include <string>

#include "batch/options.h"

// A whole run of zoridivod-convert: every input read in turn, record by
// record, each row written in input order to standard output.
namespace batch {

inline constexpr const char* kProgramName = "zoridivod-convert";

struct RunStreams {
    int out = 1;  // rows
    int err = 2;  // messages, and the progress line when it is a terminal
    int in = 0;   // the input "-"
};

// Converts the inputs of `options`, the rows to standard output or the file
// of --output, and returns the exit status: 0 when every row converted, 1 when some row has an
// error, 2 when an input could not be read or the output or the map could not be written (the other
// inputs are still converted; a map that cannot be made stops the run at once).
int RunConversion(const Options& options, const RunStreams& streams = {});

// The GeoPackage layer's name without --layer: the first file's base name
// without its extension, or standard_input.
std::string DefaultLayer(const Options& options);

// The worker threads of --jobs 0: one per core this process may run on.
unsigned DefaultJobs();

}  // namespace batch
