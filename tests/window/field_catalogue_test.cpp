// The field catalogue's descriptions: what a screen reader says of each
// field and what the binding shows as its accessible text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "window/field_catalogue.h"

namespace {

using window::FieldKind;

TEST(FieldCatalogue, EveryValueHasItsOwnDescriptionAndAHint) {
    std::set<std::string_view> seen;
    for (const window::CatalogueRow& row : window::kCatalogue) {
        EXPECT_FALSE(row.description.empty()) << row.name;
        EXPECT_FALSE(window::HintOf(row.field).empty()) << row.name;
        if (row.kind != FieldKind::Caption) {
            // Two outputs read alike could not be told apart by ear.
            EXPECT_TRUE(seen.insert(row.description).second) << row.name << ": " << row.description;
        }
    }
}

TEST(FieldCatalogue, EntryFieldsSayWhatToTypeAndItsRange) {
    for (const window::CatalogueRow& row : window::kCatalogue) {
        if (row.kind != FieldKind::Entry) {
            continue;
        }
        const std::string hint = window::HintOf(row.field);
        EXPECT_EQ(hint.rfind("Type ", 0), 0U) << row.name << ": " << hint;
        EXPECT_NE(hint.find(" to "), std::string::npos) << row.name << ": " << hint;
    }
}

}  // namespace
