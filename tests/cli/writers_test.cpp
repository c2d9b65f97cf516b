// --help's options and a manual page's OPTIONS written from a small table:
// the layout of headings and meanings ("~" a blank that joins), the fills,
// and troff's escapes.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "cli/help.h"
#include "cli/man_page.h"
#include "cli/option_text.h"

namespace {

// One choice has a meaning and the other has none, so the tests see both forms: "disc (the
// default, a filled circle)" and a bare "ring".
constexpr std::array<cli::Choice, 2> kShapes = {{{"disc", "a filled circle"}, {"ring", ""}}};
// Each row brings its own layout case, and the expected texts below depend on the exact wording
// and lengths. {choices} and {default} are filled from the option's own fields, {most} from the
// program's fills. The "~" keeps "ring;" and "see" on one line in the help.
constexpr std::array<cli::Option, 5> kOptions = {{
    {.name = "--shape",
     .placeholder = "S",
     .choices = kShapes,
     .default_value = "disc",
     .group = "Drawing",
     .meaning = "the mark: {choices};~see --size",
     .details = "A ring is drawn `1 px` wide.\n.",
     .example = "--shape ring"},
    {.name = "--size",
     .short_name = 's',
     .placeholder = "N",
     .default_value = "12",
     .group = "Drawing",
     .meaning = "the mark's size in pixels, at most {most} (default {default}); a word that "
                "is much too long to share its line: abcdefghijklmnopqrstuvwxyzabcdefghijklmnop",
     .example = "-s 4"},
    {.name = "--undocumented", .group = "Hidden"},
    {.name = "--a-rather-long-option-name",
     .placeholder = "VALUE",
     .group = "Writing",
     .meaning = "backslash \\t kept",
     .example = "--a-rather-long-option-name=x"},
    {.name = "-geometry",
     .placeholder = "G",
     .group = "Qt's own, among them",
     .meaning = "the window's geometry",
     .example = "-geometry 10x10",
     .style = cli::Style::Qt},
}};

// Builds a new Program for each call, so a test can change its copy without touching the others.
cli::Program Fixture() {
    return {.name = "marks", .options = kOptions, .fills = {{"most", "64"}}, .help_column = 24};
}

TEST(HelpOptions, LaysOutHeadingsAndFilledMeaningsByGroup) {
    // Meanings start after 24 columns, the fixture's help_column.
    // "--a-rather-long-option-name=VALUE" ends at column 39 with its indent, so its meaning starts
    // on the next line. The Hidden group, whose one option has no meaning, gets no heading.
    EXPECT_EQ(cli::HelpOptions(Fixture()),
              "Drawing:\n"
              "      --shape=S         the mark: disc (the default, a filled circle) or\n"
              "                        ring; see --size\n"
              "  -s, --size=N          the mark's size in pixels, at most 64 (default 12); a\n"
              "                        word that is much too long to share its line:\n"
              "                        abcdefghijklmnopqrstuvwxyzabcdefghijklmnop\n"
              "\n"
              "Writing:\n"
              "      --a-rather-long-option-name=VALUE\n"
              "                        backslash \\t kept\n"
              "\n"
              "Qt's own, among them:\n"
              "  -geometry G           the window's geometry\n");
}

TEST(HelpOptions, RefusesAMeaningWhoseFillTheProgramLacks) {
    cli::Program program = Fixture();
    // Only {most} in --size depends on these fills, so that one placeholder must be enough to
    // throw.
    program.fills.clear();
    EXPECT_THROW(cli::HelpOptions(program), std::logic_error);
}

TEST(ManOptions, SetsNamesInBoldAndEscapesWhatTroffWouldRead) {
    const std::string page = cli::ManOptions(Fixture());
    // Fragments are matched, not the whole page. A line starting with "." would be a troff
    // request, hence the "\&" before it, and a literal backslash has to be written "\e".
    for (const char* part : {
             ".SS Drawing\n.TP\n\\fB\\-\\-shape\\fR=\\fIS\\fR\n",
             "the mark: \\fBdisc\\fR (the default, a filled circle) or \\fBring\\fR;\\~see "
             "\\fB\\-\\-size\\fR.\n",
             "A ring is drawn \\fB1 px\\fR wide.\n\\&.\n",
             ".IP\nFor example:\n.nf\n\\fBmarks \\-\\-shape ring\\fR\n.fi\n",
             "\\fB\\-s\\fR, \\fB\\-\\-size\\fR=\\fIN\\fR\n",
             "backslash \\et kept.\n",
             ".PP\nQt's own, among them:\n.TP\n\\fB\\-geometry\\fR \\fIG\\fR\n",
         }) {
        EXPECT_NE(page.find(part), std::string::npos) << part << "\nin:\n" << page;
    }
    // Searched without its dashes, because the page writes them as "\-" and "--undocumented" could
    // not match even if the option were there.
    EXPECT_EQ(page.find("undocumented"), std::string::npos);
}

TEST(ManOptions, ReplacesTheTemplatesMarkLine) {
    const std::string page = ".SH OPTIONS\n" + std::string(cli::kManOptionsMark) + "\n.SH MORE\n";
    const std::string made = cli::WithManOptions(page, Fixture());
    // The mark's own line break goes with it, so no blank line is left before ".SH MORE".
    EXPECT_EQ(made, ".SH OPTIONS\n" + cli::ManOptions(Fixture()) + ".SH MORE\n");
    // A template without the mark must throw, not come back without its options.
    EXPECT_THROW(cli::WithManOptions(".SH OPTIONS\n.SH MORE\n", Fixture()), std::logic_error);
}

}  // namespace
