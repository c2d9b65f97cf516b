#pragma once

#include <string>
#include <vector>

// Runs the registered benchmarks (medians of repetitions, repetitions of
// different benchmarks interleaved at random so that a noisy machine weighs
// on figure and reference alike) and prints one table: each figure, its
// reference measured in the same run, and their ratio.
namespace bench {

struct Row {
    std::string label;            // what the figure measures
    std::string figure;           // benchmark name of the figure
    std::string reference;        // benchmark name of its reference
    std::string reference_label;  // what the reference measures
    double per = 1;               // items per benchmark iteration (points of an array)
    double goal = 0;              // the ratio to stay within; 0: no goal
    double within_ns = 0;         // the time per item to stay under; 0: no such goal
};

// Returns the process exit status: 0 once the benchmarks ran, whether or not
// the goals are met (the table says which).
int RunAndPrintTable(int argc, char** argv, const std::string& title, const std::vector<Row>& rows);

}  // namespace bench
