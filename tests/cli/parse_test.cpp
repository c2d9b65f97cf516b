// The GNU-style reading of a command line by a table: the forms an option's
// value takes, what stays an operand, and each error in its words.
#include "cli/parse.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr std::array<cli::Choice, 3> kColours = {{{"red", ""}, {"green", ""}, {"blue", ""}}};
constexpr std::array<cli::Option, 4> kOptions = {{
    {.name = "--quiet"},
    {.name = "--jobs", .short_name = 'j', .placeholder = "N"},
    {.name = "--colour", .placeholder = "C", .choices = kColours},
    {.name = "--help", .short_name = 'h'},
}};

// The options given as "name=value" and the operands, or the error.
std::string Read(const std::vector<std::string_view>& args) {
    const cli::Parsed parsed = cli::ParseGnu(kOptions, args);
    std::string text;
    for (const cli::Given& given : parsed.given) {
        text += std::string(given.option->name) + "=" + std::string(given.value);
        if (!given.option->choices.empty()) {
            text += "#" + std::to_string(given.choice);
        }
        text += " ";
    }
    for (const std::string_view operand : parsed.operands) {
        text += "[" + std::string(operand) + "] ";
    }
    return parsed.error.empty() ? text : text + "error: " + parsed.error;
}

TEST(ParseGnu, ReadsEveryFormOfAnOptionAndItsValue) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"--jobs=4", "--jobs", "5", "-j6", "-j", "7"}, "--jobs=4 --jobs=5 --jobs=6 --jobs=7 "},
        // An empty value after "=", and a value that looks like an option.
        {{"--jobs=", "--jobs", "--quiet"}, "--jobs= --jobs=--quiet "},
        {{"--colour", "blue", "--colour=red"}, "--colour=blue#2 --colour=red#0 "},
        {{"a", "-", "--quiet", "b"}, "--quiet= [a] [-] [b] "},
        {{"--", "--quiet", "-j4", "-"}, "[--quiet] [-j4] [-] "},
        {{"-h", "x"}, "--help= [x] "},
    };
    for (const auto& [args, expected] : cases) {
        EXPECT_EQ(Read(args), expected) << args.front();
    }
}

// The options before the first fault are given, so that a program can act on
// a --help before it.
TEST(ParseGnu, StopsAtTheFirstFaultInGetoptsWords) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"--bogus"}, "error: unrecognized option '--bogus'"},
        {{"--bogus=1"}, "error: unrecognized option '--bogus=1'"},
        {{"-x"}, "error: unrecognized option '-x'"},
        {{"-hx"}, "error: unrecognized option '-hx'"},
        {{"--quiet", "--jobs"}, "--quiet= error: option '--jobs' requires an argument"},
        {{"-j"}, "error: option '-j' requires an argument"},
        {{"--quiet=yes"}, "error: option '--quiet' doesn't allow an argument"},
        {{"--help", "--colour", "pink", "--quiet"},
         "--help= error: invalid --colour 'pink': expected red, green or blue"},
        {{"--colour="}, "error: invalid --colour '': expected red, green or blue"},
        {{"--colour", "Red"}, "error: invalid --colour 'Red': expected red, green or blue"},
    };
    for (const auto& [args, expected] : cases) {
        EXPECT_EQ(Read(args), expected) << args.front();
    }
}

}  // namespace
