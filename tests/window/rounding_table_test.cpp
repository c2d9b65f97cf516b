// The README's table of what the window shows and how it rounds, held to the
// outputs that the window's fields show.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "window/field_catalogue.h"

namespace window {
namespace {

using namespace chains;

struct ReadmeRow {
    std::vector<Field> fields;
    std::string shown_as;
};

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) {
        cells.push_back(cell);
    }
    return cells;
}

// The rows of the table under "What the window shows, and how it rounds".
std::vector<ReadmeRow> ReadmeRoundingTable() {
    std::ifstream readme(ZORIDIVOD_README);
    std::string line;
    while (std::getline(readme, line) && line.find("how it rounds") == std::string::npos) {
    }
    std::vector<ReadmeRow> rows;
    bool in_table = false;
    while (std::getline(readme, line)) {
        if (line.rfind("|", 0) != 0) {
            if (in_table) {
                break;
            }
            continue;
        }
        in_table = true;
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 3 || cells[0].find("---") != std::string::npos ||
            cells[1].find("fields") != std::string::npos) {
            continue;  // the header and its rule
        }
        ReadmeRow row;
        static const std::regex name("`(\\w+)`");
        for (std::sregex_iterator m(cells[1].begin(), cells[1].end(), name), end; m != end; ++m) {
            Field f{};
            EXPECT_TRUE(FindField((*m)[1].str(), f)) << (*m)[1];
            row.fields.push_back(f);
        }
        row.shown_as = cells[2];
        rows.push_back(row);
    }
    return rows;
}

bool Says(const std::string& text, const std::string& words) {
    return text.find(words) != std::string::npos;
}

std::string RuleWords(Rounding r) {
    switch (r) {
        case Rounding::Rounded:
            return "rounded";
        case Rounding::TowardMinusInfinity:
            return "toward minus infinity";
        case Rounding::TowardZero:
            return "toward zero";
        case Rounding::Truncated:
            return "truncated";
        case Rounding::None:
            break;
    }
    return "?";
}

TEST(RoundingTable, TheReadmeSaysWhatTheFieldsShow) {
    const std::vector<ReadmeRow> rows = ReadmeRoundingTable();
    ASSERT_FALSE(rows.empty()) << "no rounding table in " << ZORIDIVOD_README;
    std::set<Field> described;
    for (const ReadmeRow& readme : rows) {
        for (const Field f : readme.fields) {
            ASSERT_TRUE(ShowsOutput(f)) << NameOf(f) << " shows no output";
            const OutputRow& row = chains::RowOf(OutputOf(f));
            const std::string& text = readme.shown_as;
            const std::string at = std::string(NameOf(f)) + ": " + text;
            EXPECT_TRUE(Says(text, RuleWords(row.rounding))) << at;
            if (row.rounding == Rounding::Rounded && row.pattern.Decimals() > 0) {
                EXPECT_TRUE(Says(text, std::to_string(row.pattern.Decimals()) + " decimals")) << at;
            }
            if (row.pattern.IntegerDigits() > 1) {
                EXPECT_TRUE(Says(text, std::to_string(row.pattern.IntegerDigits()))) << at;
            }
            if (row.part == Part::Degrees) {
                EXPECT_TRUE(Says(text, row.sign == Sign::Letter ? "without sign" : "with sign"))
                    << at;
            }
            if (row.figure == Figure::Reference) {
                EXPECT_TRUE(Says(text, "five figures")) << at;
            }
            described.insert(f);
        }
    }
    // Every output a field shows but the hemisphere letters has its line.
    for (const CatalogueRow& row : kCatalogue) {
        if (ShowsOutput(row.field) && chains::RowOf(OutputOf(row.field)).part != Part::Hemisphere) {
            EXPECT_TRUE(described.count(row.field)) << row.name << " is not in the README";
        }
    }
}

// The copies show their sources' texts, so they must be shown alike.
}  // namespace
}  // namespace window
