// Records do not depend on where read(2) happens to cut the input: the same
// bytes fed in blocks of every small size give the same records, with a
// byte-order mark, a CR LF or a quoted line feed cut in two. A line ends with
// LF, CR LF or a CR alone.
#include "batch/record_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace batch {
namespace {

// A record with its own copy of the text, so it outlasts the one Record that Split fills again and
// again. The defaulted comparison makes kind, text and number all count.
struct Cut {
    RecordKind kind;
    std::string text;
    std::uint64_t number;
    bool operator==(const Cut&) const = default;
};

// Lets gtest print a failed comparison readably: a too long second record shows as "too long
// 2:[]".
std::ostream& operator<<(std::ostream& os, const Cut& c) {
    return os << (c.kind == RecordKind::TooLong ? "too long " : "") << c.number << ":[" << c.text
              << "]";
}

// StartInput comes first, since callers pass the same splitter again for the next block size and
// expect numbers from 1. The block must not be 0, or the loop would never advance.
std::vector<Cut> Split(RecordSplitter& splitter, const std::string& input, std::size_t block) {
    std::vector<Cut> cuts;
    splitter.StartInput();
    Record r;
    for (std::size_t at = 0; at < input.size(); at += block) {
        const std::string piece = input.substr(at, block);
        splitter.Feed(piece);
        // One piece may complete several records or none, so this drains all that are ready before
        // the next Feed.
        while (splitter.Next(r)) {
            cuts.push_back({r.kind, std::string(r.text), r.number});
        }
    }
    // Finish yields the record that no line feed closed, such as "last\r" as record 4 of the Lines
    // case. Input that ends in a line feed must yield nothing here.
    if (splitter.Finish(r)) {
        cuts.push_back({r.kind, std::string(r.text), r.number});
    }
    return cuts;
}

// The name becomes part of the test's name, so it must be unique and free of blanks.
struct SplitCase {
    const char* name;
    bool table_mode;
    std::string input;
    std::vector<Cut> records;
};

class BlockSizes : public ::testing::TestWithParam<SplitCase> {};

TEST_P(BlockSizes, GiveTheSameRecords) {
    const SplitCase& c = GetParam();
    RecordSplitter splitter(c.table_mode, ',');
    // Blocks of 1 cut between all bytes; the last size feeds the input whole.
    for (std::size_t block = 1; block <= c.input.size(); ++block) {
        EXPECT_EQ(Split(splitter, c.input, block), c.records) << "blocks of " << block;
    }
}

const RecordKind D = RecordKind::Data;

INSTANTIATE_TEST_SUITE_P(
    Inputs, BlockSizes,
    ::testing::Values(
        SplitCase{"Lines",
                  false,
                  "\xEF\xBB\xBF"
                  "a b\r\n\r\n\xEF\xBB\xBF"
                  "c\rd\nlast\r",
                  {{D, "a b", 1},
                   {D, "", 2},
                   {D,
                    "\xEF\xBB\xBF"
                    "c",
                    3},
                   {D, "d", 4},
                   {D, "last", 5}}},
        // CR-only line ends (old Mac files) among the others: a CR then an LF is
        // one line end, an LF then a CR two.
        SplitCase{"LoneCrs",
                  false,
                  "\xEF\xBB\xBF"
                  "a\rb\r\rc\r\n\n\rd",
                  {{D, "a", 1},
                   {D, "b", 2},
                   {D, "", 3},
                   {D, "c", 4},
                   {D, "", 5},
                   {D, "", 6},
                   {D, "d", 7}}},
        SplitCase{"TableLoneCrs",
                  true,
                  "\xEF\xBB\xBF\"h\",\"x\ry\"\r1,\"a\r\n\"\r\n\r2\r",
                  {{D, "\"h\",\"x\ry\"", 1}, {D, "1,\"a\r\n\"", 2}, {D, "", 3}, {D, "2", 4}}},
        SplitCase{"TableQuotes",
                  true,
                  "\xEF\xBB\xBF\"x\r\ny\",1\r\n\"a\"\"b\",\"\n\"\nu\"v,w\"\n"
                  "\"open\nto the end",
                  {{D, "\"x\r\ny\",1", 1},
                   {D, "\"a\"\"b\",\"\n\"", 2},
                   {D, "u\"v,w\"", 3},
                   {D, "\"open\nto the end", 4}}},
        // A quote that does not start its field opens nothing.
        SplitCase{"TableStrayQuote", true, "a\"b\nc\n", {{D, "a\"b", 1}, {D, "c", 2}}},
        // A byte-order mark's first bytes alone are text.
        SplitCase{"HalfAMark",
                  false,
                  "\xEF\xBB"
                  "a\n",
                  {{D,
                    "\xEF\xBB"
                    "a",
                    1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A too long record gives an empty text but still uses up its number, so "b" is record 4. Record 3
// has exactly kMaxRecordBytes before its "\r\n", so the line ending must not count towards the
// limit. The last record has no line feed and must be reported by Finish.
TEST(RecordSplitter, TooLongRecordsKeepTheirNumberAndTheRestGoesOn) {
    const std::string over(kMaxRecordBytes + 1, 'x');
    const std::string at_limit(kMaxRecordBytes, 'y');
    for (const bool table_mode : {false, true}) {
        RecordSplitter splitter(table_mode, ',');
        const std::string input = "a\n" + over + "\n" + at_limit + "\r\nb\n" + over;
        for (const std::size_t block : {std::size_t{4096}, std::size_t{65536}, input.size()}) {
            const std::vector<Cut> want = {{D, "a", 1},
                                           {RecordKind::TooLong, "", 2},
                                           {D, at_limit, 3},
                                           {D, "b", 4},
                                           {RecordKind::TooLong, "", 5}};
            EXPECT_EQ(Split(splitter, input, block), want)
                << (table_mode ? "table" : "lines") << ", blocks of " << block;
        }
    }
}

}  // namespace
}  // namespace batch
