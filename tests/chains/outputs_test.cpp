// The catalogue of outputs and the batch columns made from it.
#include <gtest/gtest.h>

#include <string>

#include "chains/outputs.h"
#include "chains/row_columns.h"

namespace chains {
namespace {

TEST(Outputs, ACopyIsShownAsItsSource) {
    for (const OutputRow& row : kOutputs) {
        const OutputRow& source = RowOf(row.copy_of);
        EXPECT_EQ(source.copy_of, source.output) << NameOf(row.output) << " copies a copy";
        EXPECT_EQ(row.figure, source.figure) << NameOf(row.output);
        EXPECT_EQ(row.part, source.part) << NameOf(row.output);
        EXPECT_EQ(row.pattern.Text(), source.pattern.Text()) << NameOf(row.output);
        EXPECT_EQ(row.rounding, source.rounding) << NameOf(row.output);
        EXPECT_EQ(row.made, source.made) << NameOf(row.output);
    }
}

TEST(Outputs, WordsOfARowSayItsPatternAndSign) {
    EXPECT_EQ(Meaning(RowOf(Output::LocalLatMinutes)), "OSGB36 latitude minutes, 6 decimals");
    EXPECT_EQ(Meaning(RowOf(Output::LocalLonDegrees)),
              "OSGB36 longitude, whole degrees without sign");
    EXPECT_EQ(Meaning(RowOf(Output::Wgs84LatDmsMinutes)), "WGS84 latitude, whole minutes");
    EXPECT_EQ(Precision(RowOf(Output::LocalLon)), "7 decimals, west negative");
    EXPECT_EQ(Precision(RowOf(Output::RefNorthing)), "7 figures");
    EXPECT_EQ(Precision(RowOf(Output::Wgs84LonHemisphere)), "E or W");
}

// A column is filled on both kinds of row by outputs of one figure and part,
// the further notations only on rows of a grid reference; the default
// columns stand first, the heights last.
TEST(RowColumns, EachColumnShowsOneFigureOnEveryKindOfRow) {
    ColumnSet last = ColumnSet::Default;
    for (const RowColumn& column : kRowColumns) {
        ASSERT_TRUE(column.reverse.has_value()) << column.name;
        EXPECT_EQ(column.forward.has_value(), column.set != ColumnSet::Notation) << column.name;
        if (column.forward) {
            EXPECT_EQ(RowOf(*column.forward).figure, RowOf(*column.reverse).figure) << column.name;
            EXPECT_EQ(RowOf(*column.forward).part, RowOf(*column.reverse).part) << column.name;
        }
        EXPECT_GE(static_cast<int>(column.set), static_cast<int>(last)) << column.name;
        last = column.set;
    }
    EXPECT_EQ(kRowColumns[0].name, "wgs84_lat");
    EXPECT_EQ(kRowColumns[ColumnOf(Output::RowError)].name, "error");
    EXPECT_EQ(ColumnOf(Output::Easting), ColumnOf(Output::RefEasting));
    EXPECT_EQ(ColumnMeaning(kRowColumns[ColumnOf(Output::LocalLatMinutes)]),
              "OSGB36 latitude minutes, 6 decimals");
}

}  // namespace
}  // namespace chains
