// The program's arguments: its own options, Qt's, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "documented_options.h"
#include "option_table.h"

namespace {

using Action = app::CommandLine::Action;

// The list leaves out the program's own name: an empty one stands for a plain start.
app::CommandLine Parse(std::vector<std::string_view> args) {
    return app::ParseCommandLine(args);
}

TEST(CommandLine, ReadsItsOwnOptionsAndLetsQtsThrough) {
    struct Case {
        std::vector<std::string_view> args;
        Action action;
        std::string platform, display;
        bool ostn15 = false;
    };
    // Only the platform and display values are kept for checking; for Qt's other options it is
    // enough that they pass. An option with a value must take the next word with it: were "Fusion"
    // left over after "-style", it would be refused as an unexpected argument. Qt's options go
    // with one dash or two, and with the value after a blank or an equals sign.
    const Case cases[] = {
        {{}, Action::Run, "", ""},
        {{"--ostn15"}, Action::Run, "", "", true},
        {{"-platform", "offscreen", "--ostn15"}, Action::Run, "offscreen", "", true},
        {{"--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"-v"}, Action::Version, "", ""},
        // Help wins wherever it stands, as long as nothing before it is wrong.
        {{"-style", "Fusion", "--help"}, Action::Help, "", ""},
        {{"-platform", "offscreen"}, Action::Run, "offscreen", ""},
        {{"--platform", "xcb"}, Action::Run, "xcb", ""},
        {{"-platform=offscreen"}, Action::Run, "offscreen", ""},
        {{"-display", ":3", "-style", "Fusion", "-reverse"}, Action::Run, "", ":3"},
        {{"-style=Fusion", "-stylesheet", "a.qss", "-qwindowtitle", "T"}, Action::Run, "", ""},
        {{"-session", "abc", "-geometry", "10x10", "-sync", "-nograb"}, Action::Run, "", ""},
    };
    for (const Case& c : cases) {
        const app::CommandLine line = Parse(c.args);
        // front() on an empty list is undefined, so the row without arguments gets a label of its
        // own.
        const std::string where = c.args.empty() ? "(none)" : std::string(c.args.front());
        EXPECT_EQ(line.action, c.action) << where << " " << line.error;
        EXPECT_EQ(line.platform, c.platform) << where;
        EXPECT_EQ(line.display, c.display) << where;
        EXPECT_EQ(line.ostn15, c.ostn15) << where;
    }
}

TEST(CommandLine, RefusesWhatNeitherItNorQtKnows) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // A lone dash or a bare word is an "unexpected argument", anything else unrecognised an
    // "unknown option". An option that takes no value is refused when given one, and the message
    // quotes the whole word, "=yes" included. The program's own options need both dashes, unlike
    // Qt's.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-"}, "unexpected argument '-'"},
        {{"positions.txt"}, "unexpected argument 'positions.txt'"},
        {{"-style"}, "option '-style' needs a value"},
        {{"-platform", "offscreen", "-display"}, "option '-display' needs a value"},
        {{"-reverse=yes"}, "unknown option '-reverse=yes'"},
        {{"--help=me"}, "unknown option '--help=me'"},
        {{"-ostn15"}, "unknown option '-ostn15'"},
        {{"--ostn15=yes"}, "unknown option '--ostn15=yes'"},
        {{"--grid"}, "option '--grid' needs a value"},
        {{"--grid", "auto"}, "invalid grid 'auto' for '--grid': gb, irish or itm"},
        {{"--grid=irish", "--ostn15"},
         "'--ostn15' is the National Grid's: not with '--grid irish'"},
        // Refused before a later --help is seen.
        {{"--frobnicate", "--help"}, "unknown option '--frobnicate'"},
    };
    for (const Case& c : cases) {
        const app::CommandLine line = Parse(c.args);
        // Labelled by the expected message, since several rows start with the same argument.
        EXPECT_EQ(line.action, Action::Error) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, GridTakesItsValueEitherWay) {
    EXPECT_EQ(Parse({"--grid", "irish"}).grid, "irish");
    EXPECT_EQ(Parse({"--grid=itm", "-platform", "offscreen"}).grid, "itm");
    // The National Grid is the one grid shown to go with --ostn15; the refusals above include the
    // same pair with irish.
    EXPECT_EQ(Parse({"--grid", "gb", "--ostn15"}).grid, "gb");
    EXPECT_EQ(Parse({}).grid, "gb");
}

TEST(CommandLine, HelpNamesEveryOption) {
    // Looks only for each spelling somewhere in the text, so the wording and layout of the help
    // can change freely.
    const std::string help = app::HelpText();
    for (const char* option :
         {"--help", "--version", "--ostn15", "--grid", "-platform", "-display", "-style"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

// Each documented option's example is read as the program's own or let
// through for Qt, never refused.
TEST(CommandLine, EveryOptionsExampleIsTaken) {
    for (const cli::Option& option : app::kAppOptions) {
        if (option.meaning.empty()) {
            continue;
        }
        // Splits at single blanks, with no quoting: "--grid irish" gives "--grid" and "irish". The
        // pieces are views into the example, not copies.
        std::vector<std::string_view> args;
        std::string_view rest = option.example;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            args.push_back(rest.substr(0, blank));
            // The last word has no blank after it, so the whole rest is dropped. npos + 1 would
            // wrap round to 0, remove nothing and loop for ever.
            rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
        }
        // An example that asks for help or the version counts as taken too.
        EXPECT_NE(Parse(args).action, Action::Error) << option.example;
    }
}

// An option added to the table and not to the window's page fails here.
TEST(CommandLine, TheWindowsPageNamesEveryDocumentedOption) {
    // Comparing the list with an empty one, rather than testing its size, makes a failure print
    // the missing names.
    EXPECT_EQ(test_support::OptionsNotNamedIn(ZORIDIVOD_WINDOW_PAGE, app::kAppOptions),
              std::vector<std::string>{});
}

}  // namespace
