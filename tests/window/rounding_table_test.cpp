// The window page's table of what the window shows and how it rounds, held to
// the outputs that the window's fields show. The page names each field as a
// screen reader does, by its description in the field catalogue.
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

struct PageRow {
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

// The fields whose description is `name`: one, if the page names it right.
std::vector<Field> FieldsDescribedAs(const std::string& name) {
    std::vector<Field> fields;
    for (const CatalogueRow& row : kCatalogue) {
        if (row.description == name) {
            fields.push_back(row.field);
        }
    }
    return fields;
}

// The rows of the table under the heading "What the window shows, and how it
// rounds".
std::vector<PageRow> PageRoundingTable() {
    std::ifstream page(ZORIDIVOD_WINDOW_PAGE);
    std::string line;
    while (std::getline(page, line) &&
           !(line.rfind("#", 0) == 0 && line.find("how it rounds") != std::string::npos)) {
    }
    std::vector<PageRow> rows;
    bool in_table = false;
    while (std::getline(page, line)) {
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
        PageRow row;
        static const std::regex name("\"([^\"]+)\"");
        for (std::sregex_iterator m(cells[1].begin(), cells[1].end(), name), end; m != end; ++m) {
            const std::vector<Field> fields = FieldsDescribedAs((*m)[1].str());
            EXPECT_EQ(fields.size(), 1u) << "fields described as " << (*m)[0];
            row.fields.insert(row.fields.end(), fields.begin(), fields.end());
        }
        EXPECT_FALSE(row.fields.empty()) << "a row that names no field: " << line;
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

TEST(RoundingTable, TheWindowsPageSaysWhatTheFieldsShow) {
    const std::vector<PageRow> rows = PageRoundingTable();
    ASSERT_FALSE(rows.empty()) << "no rounding table in " << ZORIDIVOD_WINDOW_PAGE;
    std::set<Field> described;
    for (const PageRow& page : rows) {
        for (const Field f : page.fields) {
            ASSERT_TRUE(ShowsOutput(f)) << NameOf(f) << " shows no output";
            const OutputRow& row = chains::RowOf(OutputOf(f));
            const std::string& text = page.shown_as;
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
            EXPECT_TRUE(described.count(row.field))
                << row.name << " (\"" << row.description << "\") is not in the window's page";
        }
    }
}

// The copies show their sources' texts, so they must be shown alike.
}  // namespace
}  // namespace window
