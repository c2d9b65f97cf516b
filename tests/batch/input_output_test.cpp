// How the program reads and writes: rows in input order whatever goes wrong
// on a line, exit statuses, line ends and byte-order marks, tables with
// quoted fields, --tsv, headers, over-long records, threads and pipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_convert.h"

namespace batch::test_support {
namespace {

// The nine default columns. With --all the same nine come first and the further ones follow, so a
// change here reaches both header checks.
constexpr const char* kHeader =
    "input,wgs84_lat,wgs84_lon,osgb36_lat,osgb36_lon,easting,northing,grid_ref,error";
// The same point as easting 530034 and northing 180403, so the two-field table test can expect the
// same kTqResults from plain numbers.
constexpr const char* kTq = "TQ 30034 80403";

// A large input of every kind of line, bad ones among them unless `all_good`.
std::string MixedLines(int count, bool all_good = false) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // f runs over 0 to 996/997, so latitudes stay within 50 to 58 and longitudes within -6 to
        // 1.5. As 997 shares no factor with 6, the coordinate lines do not repeat until i has
        // passed 5982.
        const double f = (i % 997) / 997.0;
        switch (i % 6) {
            case 0:
                text += std::to_string(50 + 8 * f) + ", " + std::to_string(-6 + 7.5 * f) + "\n";
                break;
            // Adding 10000 to a remainder of at most 89998 gives 10000 to 99998: always five
            // digits, so both halves have the same number of figures and no leading zero is lost.
            case 1:
                text += "TQ " + std::to_string(10000 + i % 89999) + " " +
                        std::to_string(10000 + (i * 7) % 89999) + "\n";
                break;
            // Degrees, minutes and seconds: i = 8 gives "58 8 18 N 1 2 3 W". The remainders hold
            // degrees to 50 to 58, minutes below 60 and seconds to 10 to 19.
            case 2:
                text += "5" + std::to_string(i % 9) + " " + std::to_string(i % 60) + " 1" +
                        std::to_string(i % 10) + " N 1 2 3 W\n";
                break;
            case 3:
                // Only i with i % 6 == 3 gets here, so i % 12 is 3 or 9 and the two bad lines
                // alternate: i = 3 gives "rubbish", i = 9 gives "SI 123 456", whose letters name
                // no grid square.
                text += all_good ? "SU 1234 5678\n" : i % 12 == 3 ? "rubbish\n" : "SI 123 456\n";
                break;
            case 4:
                text += all_good ? "55.5N 4.25W\n" : "70 -30\n";  // outside the grid
                break;
            default:
                // 1000 to 9998, always four digits, so the unspaced reference splits evenly: i = 5
                // gives NN1005.
                text += "NN" + std::to_string(1000 + i % 8999) + "\n";
                break;
        }
    }
    return text;
}

// One file mixes good lines, text that is no position, an empty line, a bad square and a point off
// the grid. Each of the seven lines must give exactly one row, in order, after the header.
TEST(Rows, BadLinesKeepTheirPlaceAndSetTheErrorColumn) {
    ScratchFolder scratch;
    const std::string in = scratch.Write(
        "in.txt", std::string("51.5074, -0.1278\nrubbish, \"quoted\"\n\n") + kTq + "\nSI 1 1\n" +
                      "70 -30\n51.5074 -0.1278");  // the last line without a line feed
    const RunResult run = RunConvert(scratch, {in});
    // One bad line is enough for status 1, although other rows converted.
    EXPECT_EQ(run.status, 1);
    // The input cell is quoted only where it holds a comma or a quote, and inner quotes are
    // doubled. A failed row still has nine cells: the input, seven empty results and the error,
    // hence eight commas.
    const std::vector<std::string> expected = {
        kHeader,
        std::string("\"51.5074, -0.1278\",") + kLondonResults,
        "\"rubbish, \"\"quoted\"\"\",,,,,,,,not a position",
        ",,,,,,,,not a position",
        std::string(kTq) + "," + kTqResults,
        "SI 1 1,,,,,,,,not a grid square",
        "70 -30",  // checked cell by cell below
        std::string("51.5074 -0.1278,") + kLondonResults,
    };
    std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), expected.size());
    // Off the grid: the OSGB36 position still shown, the grid columns empty.
    const std::vector<std::string> off = Cells(rows[6], ',');
    // Stops the test here if the row is short, as the iterator ranges and indexes below rely on
    // nine cells.
    ASSERT_EQ(off.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(off.begin(), off.begin() + 3),
              (std::vector<std::string>{"70 -30", "70", "-30"}));
    // Only the whole degrees are compared: the shift between the datums changes the decimals but
    // not these digits.
    EXPECT_EQ(off[3].substr(0, 3), "70.");
    EXPECT_EQ(off[4].substr(0, 4), "-30.");
    EXPECT_EQ(std::vector<std::string>(off.begin() + 5, off.end()),
              (std::vector<std::string>{"", "", "", "outside the National Grid"}));
    // The row checked by cells is replaced by its placeholder, so one comparison of the whole
    // vector still proves the content and order of the others.
    rows[6] = "70 -30";
    EXPECT_EQ(rows, expected);
}

// The counterpart of the test above: with every row converted the status is 0 and nothing goes to
// standard error.
TEST(Rows, EveryRowConvertedExitsZero) {
    ScratchFolder scratch;
    const RunResult run =
        RunConvert(scratch, {"--no-header", scratch.Write("in.txt", std::string(kTq) + "\n")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(kTq) + "," + kTqResults + "\n");
    EXPECT_EQ(run.err, "");
}

// The two unreadable inputs, a missing file and the scratch folder itself, stand between two good
// ones, so the row of last.txt shows that the run goes on past a failure. Status 2 reports the
// failure although every line read was converted.
TEST(Inputs, UnreadableFilesExitTwoAndTheOthersAreStillConverted) {
    ScratchFolder scratch;
    const std::string first = scratch.Write("first.txt", std::string(kTq) + "\n");
    const std::string last = scratch.Write("last.txt", "51.5074, -0.1278\n");
    const RunResult run = RunConvert(
        scratch, {"--no-header", first, scratch.path() + "/missing.txt", scratch.path(), last});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("missing.txt"), std::string::npos) << run.err;
    // The colon matters: the message for missing.txt also contains the folder's path, but followed
    // by a slash, so only a message about the folder itself matches.
    EXPECT_NE(run.err.find(scratch.path() + ":"), std::string::npos) << run.err;  // a folder
    const std::vector<std::string> expected = {
        std::string(kTq) + "," + kTqResults,
        std::string("\"51.5074, -0.1278\",") + kLondonResults,
    };
    EXPECT_EQ(Lines(run.out), expected);
}

// A message that repeats a record or a file name shows each control
// character as its picture and each byte outside UTF-8 as U+FFFD: escape
// sequences in a hostile file neither retitle nor clear the terminal.
TEST(Messages, ControlCharactersAreShownAsTheirPictures) {
    ScratchFolder scratch;
    // A hex escape in C++ takes in every hex digit that follows. Here '[' and '.' end the escapes;
    // a letter from a to f straight after one would become part of it.
    const std::string odd = "odd\x1b[2J\x01.csv";
    scratch.Write(odd, "a,b\n1,2,3\x1b]0;title\x07\x1b[2J\xff\n");
    // The file is given by its bare name, so the expected message can be written out whole,
    // without the scratch folder's path.
    const RunResult run = RunConvert(scratch, {"--columns", "a", odd});
    EXPECT_EQ(run.status, 1);
    // Each picture is U+2400 plus the control code: 0x1b becomes U+241B and 0x07 becomes U+2407.
    // The header counts as record 1 and sets the width of two, so the three fields are reported
    // for record 2.
    EXPECT_EQ(run.err,
              "zoridivod-convert: odd\u241b[2J\u2401.csv: record 2: too many fields (3 for 2): "
              "1,2,3\u241b]0;title\u2407\u241b[2J\ufffd\n");
    // A tab and a line feed in a file name are legal, and get pictures too, so the message stays
    // on one line.
    const RunResult missing = RunConvert(scratch, {"no\tsuch\n.csv"});
    EXPECT_EQ(missing.err,
              "zoridivod-convert: no\u2409such\u240a.csv: No such file or directory\n");
    // In line mode, the first line that is no position.
    scratch.Write("lines.txt", "rubbish\n");
    // The copy overwrites the table written above under the same odd name. Single quotes keep the
    // shell from reading the bracket and control characters in it.
    const RunResult line = RunShell(
        scratch, "cp lines.txt '" + odd + "' && " + Program() + " --no-header '" + odd + "'");
    EXPECT_EQ(line.err,
              "zoridivod-convert: odd\u241b[2J\u2401.csv: record 1: not a position: "
              "letters other than N, S, E and W\n");
}

// The third argument of RunConvert is the file fed to standard input. With "-" and the name both
// given, the same line is read twice, once from each source, so the output is that of the first
// run doubled.
TEST(Inputs, StandardInputByDashOrNoFile) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", std::string(kTq) + "\n");
    const RunResult none = RunConvert(scratch, {"--no-header"}, in);
    const RunResult dash = RunConvert(scratch, {"--no-header", "-", in}, in);
    EXPECT_EQ(none.out, std::string(kTq) + "," + kTqResults + "\n");
    EXPECT_EQ(dash.out, none.out + none.out);
}

// The same four lines are written twice, plain and with a byte-order mark and CR LF ends. Equal
// output means that neither the mark nor a CR reaches the input column or spoils a position.
TEST(Inputs, CrLfAndByteOrderMarkReadLikeAnyOtherFile) {
    ScratchFolder scratch;
    const std::string lines[] = {"51.5074, -0.1278", kTq, "tq 300 804", "rubbish"};
    std::string plain, windows = "\xEF\xBB\xBF";
    for (const std::string& line : lines) {
        plain += line + "\n";
        windows += line + "\r\n";
    }
    const RunResult want = RunConvert(scratch, {scratch.Write("plain.txt", plain)});
    const RunResult got = RunConvert(scratch, {scratch.Write("windows.txt", windows)});
    EXPECT_EQ(got.out, want.out);
    EXPECT_EQ(got.status, 1);
    // The header and four rows: a CR taken as a line end of its own would add empty lines.
    EXPECT_EQ(Lines(got.out).size(), 5u);
    // Past the first line a byte-order mark stays in the input column (the
    // position text itself may start with one).
    const RunResult inner = RunConvert(scratch, {"--no-header", scratch.Write("inner.txt",
                                                                              "TQ 1 1\n\xEF\xBB\xBF"
                                                                              "TQ 1 1\n")});
    const std::vector<std::string> inner_rows = Lines(inner.out);
    ASSERT_EQ(inner_rows.size(), 2u);
    // The rest of the row being equal shows that the position was still read behind the mark.
    EXPECT_EQ(inner_rows[1], "\xEF\xBB\xBF" + inner_rows[0]);
}

// Excel for Mac's "CSV (Macintosh)" ends each line with a CR alone: such an
// input, read through a pipe, gives the rows and messages of the same one
// with LF ends, in line and table mode, over several chunks and at any
// number of threads; a quoted field keeps its CR and LF bytes.
TEST(Inputs, CrOnlyLineEndsReadAsLineEnds) {
    ScratchFolder scratch;
    const std::string lines = MixedLines(3000);
    // Takes its text by value, so the LF version in `lines` stays as it was for the other runs.
    const auto with_ends = [](std::string text, char end) {
        for (char& c : text) {
            c = c == '\n' ? end : c;
        }
        return text;
    };
    // Builds the table anew for each line end instead of replacing characters in a finished one,
    // which would also change the LF inside the quoted notes. The lines hold no quotes, so
    // wrapping them in quotes is enough to protect their commas.
    const auto table = [&lines](const std::string& end) {
        std::string text = "id,note,position" + end;
        std::size_t id = 0;
        for (const std::string& line : Lines(lines)) {
            // True for ids 7, 507, 1007, 1507, 2007 and 2507. Those six notes each hold one LF,
            // which makes the 3007 lines expected below out of 3001.
            const std::string note = id % 500 == 7 ? "\"two\r\nlines\rhere\"" : "x";
            text += std::to_string(id++) + "," + note + ",\"" + line + "\"" + end;
        }
        return text;
    };
    struct Input {
        std::string args, lf, cr;
    };
    const Input inputs[] = {
        {"", lines, with_ends(lines, '\r')},
        {"--columns position", table("\n"), table("\r")},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.args);
        // The reference run reads a file on standard input and the runs below read a pipe, so no
        // file name enters the messages and the error texts can be compared whole.
        const RunResult want =
            RunShell(scratch, Program() + " -j 1 " + input.args, scratch.Write("lf.txt", input.lf));
        EXPECT_EQ(want.status, 1);
        // The header, a line a row, and one more for the LF of each note
        // that holds one.
        EXPECT_EQ(Lines(want.out).size(), input.args.empty() ? 3001u : 3007u);
        scratch.Write("cr.txt", input.cr);
        for (const char* jobs : {"1", "4"}) {
            // The shell reports the status of the last command of a pipe, so got.status is the
            // converter's and not cat's.
            const RunResult got =
                RunShell(scratch, "cat cr.txt | " + Program() + " -j " + jobs + " " + input.args);
            // Compared as a bool, so a failure prints the number of jobs instead of two outputs of
            // thousands of lines.
            EXPECT_TRUE(got.out == want.out) << "-j " << jobs;
            EXPECT_EQ(got.err, want.err);
            EXPECT_EQ(got.status, want.status);
        }
    }
}

// Two records over the limit stand around one of exactly the limit, with good references at both
// ends. This checks both sides of the boundary and that reading picks up again at the next record.
TEST(Inputs, RecordsOverOneMebibyteAreErrorRowsInTheirPlace) {
    ScratchFolder scratch;
    // 1048576 bytes; the line end is not counted, as the record of exactly this length is kept.
    const std::size_t mib = std::size_t{1} << 20;
    const std::string at_limit(mib, 'x');
    const std::string over(mib + 1, 'x');
    const std::string in =
        scratch.Write("in.txt", std::string(kTq) + "\n" + over + "\n" + at_limit + "\n" +
                                    std::string(3 * mib, 'y') + "\n" + kTq + "\n");
    const RunResult run = RunConvert(scratch, {"--no-header", "--jobs", "1", in});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 5u);
    // The input cell of an over-long record is left empty, so the row does not repeat its text.
    EXPECT_EQ(rows[1], ",,,,,,,,not a position");
    EXPECT_EQ(rows[2], at_limit + ",,,,,,,,not a position");  // exactly 1 MiB is kept
    EXPECT_EQ(rows[3], ",,,,,,,,not a position");
    EXPECT_EQ(rows[4], std::string(kTq) + "," + kTqResults);
    // The space after the number sets this message apart from the "record 1: not a position" form,
    // which has a colon there. The search for record 3 below uses the same form, so it rules out
    // an over-long message for the record exactly at the limit.
    EXPECT_NE(run.err.find("in.txt: record 2 "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("in.txt: record 4 "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("record 3 "), std::string::npos) << run.err;

    // In a table, a quoted field may carry the record far past the limit
    // across many lines; the row keeps the table's width in empty fields.
    std::string table = "a,TQ 1 1\n\"" + std::string(mib, 'z') + "\n" + std::string(mib, 'z') +
                        "\",TQ 1 1\nb,TQ 1 1\n";
    const RunResult t =
        RunConvert(scratch, {"--columns", "2", "--no-header", scratch.Write("t.csv", table)});
    const std::vector<std::string> t_rows = Lines(t.out);
    ASSERT_EQ(t_rows.size(), 3u);
    // Nine commas: two empty table fields, seven empty results and the error. The quoted field is
    // 2 MiB and a line feed long, so neither of its lines alone is over the limit; the record as a
    // whole is.
    EXPECT_EQ(t_rows[1], ",,,,,,,,,not a position");
    // The record after the long one is read from its start, so the line feed inside the quotes was
    // not taken for the end of a record.
    EXPECT_EQ(t_rows[2].substr(0, 9), "b,TQ 1 1,");
    EXPECT_EQ(t.status, 1);
}

// Covers doubled quotes, a line feed and a comma inside quotes, needless quotes and a short
// record. Fields are quoted on output only where they need it, so "plain" loses its quotes, and
// rows end in LF although the input has CR LF.
TEST(Tables, QuotedFieldsWithCommasQuotesAndNewlinesAreKept) {
    ScratchFolder scratch;
    const std::string table =
        "name,lat,lon,note\r\n"
        "\"Big \"\"Ben\"\"\",51.5007,-0.1246,\"two\nlines, and a comma\"\r\n"
        "\"plain\",\"51.5074\",\"-0.1278\",\r\n"
        "short,51.5\r\n";
    const std::string in = scratch.Write("in.csv", table);
    const RunResult run = RunConvert(scratch, {"--columns", "2,3", in});
    EXPECT_EQ(run.status, 1);
    // The same position as a line gives the result columns after its input.
    const RunResult ben =
        RunConvert(scratch, {"--no-header", scratch.Write("ben.txt", "51.5007 -0.1246\n")});
    // The input has no comma, so the first one ends its cell. What is left includes the row's line
    // feed, which is why the expected text below goes straight on with the next row.
    const std::string ben_results = ben.out.substr(ben.out.find(',') + 1);
    const std::string expected =
        "name,lat,lon,note,wgs84_lat,wgs84_lon,osgb36_lat,osgb36_lon,easting,northing,grid_ref,"
        "error\n"
        "\"Big \"\"Ben\"\"\",51.5007,-0.1246,\"two\nlines, and a comma\"," +
        ben_results + "plain,51.5074,-0.1278,," + kLondonResults +
        "\n"
        "short,51.5,,,,,,,,,,not a position\n";  // filled to the header's width
    EXPECT_EQ(run.out, expected);

    // One field holding the whole position, in a table without a header.
    const RunResult one =
        RunConvert(scratch, {"--columns", "2", "--no-header",
                             scratch.Write("one.csv", "x,\"51.5074, -0.1278\",y\nz,TQ 1 1\n")});
    EXPECT_EQ(Lines(one.out).at(0), std::string("x,\"51.5074, -0.1278\",y,") + kLondonResults);
    EXPECT_EQ(Lines(one.out).size(), 2u);
}

// The column is chosen by name. The header of b.csv must be neither printed again nor converted as
// a row, so three lines come out of four.
TEST(Tables, HeaderOfTheFirstFileOnlyWithSeveralFiles) {
    ScratchFolder scratch;
    const std::string a = scratch.Write("a.csv", "ref,site\nTQ 30034 80403,one\n");
    const std::string b = scratch.Write("b.csv", "ref,site\nrubbish,two\n");
    const RunResult run = RunConvert(scratch, {"--columns=ref", "--header", a, b});
    const std::vector<std::string> expected = {
        "ref,site,wgs84_lat,wgs84_lon,osgb36_lat,osgb36_lon,easting,northing,grid_ref,error",
        std::string(kTq) + ",one," + kTqResults,
        "rubbish,two,,,,,,,,not a position",
    };
    EXPECT_EQ(Lines(run.out), expected);
    EXPECT_EQ(run.status, 1);
}

// The order of --columns gives the meaning: field 3 is the easting and field 2 the northing. The
// fields themselves are written back in their input order.
TEST(Tables, EastingAndNorthingInTwoFields) {
    ScratchFolder scratch;
    const RunResult run = RunConvert(scratch, {"--en", "--columns", "3,2", "--no-header",
                                               scratch.Write("in.csv", "p,180403,530034\n")});
    EXPECT_EQ(run.out, "p,180403,530034," + std::string(kTqResults) + "\n");
    EXPECT_EQ(run.status, 0);
}

TEST(Tsv, TabsInAndOut) {
    ScratchFolder scratch;
    const RunResult lines =
        RunConvert(scratch, {"--tsv", scratch.Write("in.txt", "51.5074\t-0.1278\n")});
    const std::vector<std::string> rows = Lines(lines.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              "input\twgs84_lat\twgs84_lon\tosgb36_lat\tosgb36_lon\teasting\tnorthing\t"
              "grid_ref\terror");
    // The result cells hold no commas of their own, so swapping each comma for a tab turns the CSV
    // results into the TSV ones.
    std::string results = kLondonResults;
    for (char& c : results) {
        c = c == ',' ? '\t' : c;
    }
    EXPECT_EQ(rows[1], "51.5074 -0.1278\t" + results);  // the tab in the input a blank

    // In TSV a comma is ordinary text and needs no quotes. A tab kept inside a cell would split it
    // into two columns, so it cannot be written as it was read.
    const RunResult table = RunConvert(
        scratch, {"--tsv", "--columns", "2,3", "--no-header",
                  scratch.Write("in.tsv", "a,b\t51.5074\t-0.1278\n\"x\ty\"\t51.5074\t-0.1278\n")});
    const std::vector<std::string> t_rows = Lines(table.out);
    ASSERT_EQ(t_rows.size(), 2u);
    EXPECT_EQ(t_rows[0], "a,b\t51.5074\t-0.1278\t" + results);
    EXPECT_EQ(t_rows[1], "x y\t51.5074\t-0.1278\t" + results);  // the quoted tab a blank
}

TEST(Parallel, OneThreadAndEightGiveTheSameBytes) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", MixedLines(200000));
    // --all writes every column, so the comparison also covers the further notations and the
    // reason.
    const RunResult one = RunConvert(scratch, {"--all", "--jobs", "1", in});
    const RunResult eight = RunConvert(scratch, {"--all", "--jobs", "8", in});
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(eight.status, 1);
    EXPECT_EQ(Lines(one.out).size(), 200001u);
    EXPECT_TRUE(one.out == eight.out) << "the outputs differ";
    EXPECT_EQ(one.err, eight.err);  // the first line that is no position

    // A table whose records cross the chunks' boundaries with quoted newlines.
    std::string table;
    // Every record spans two lines, so 20000 records give the 40000 lines counted below. A chunk
    // boundary can fall between a quoted line feed and its closing quote.
    for (int i = 0; i < 20000; ++i) {
        table +=
            "\"note " + std::to_string(i) + "\nmore\",TQ " + std::to_string(i % 99999) + " 5\n";
    }
    const std::string t = scratch.Write("t.csv", table);
    const RunResult t1 = RunConvert(scratch, {"--columns", "2", "--no-header", "-j", "1", t});
    const RunResult t8 = RunConvert(scratch, {"--columns", "2", "--no-header", "-j8", t});
    EXPECT_EQ(Lines(t1.out).size(), 40000u);
    EXPECT_TRUE(t1.out == t8.out) << "the outputs differ";
}

// With OSTN15 each worker has its own transformer: one thread and the
// default (one per core) still give the same bytes, heights among them.
TEST(Parallel, OneThreadAndTheDefaultGiveTheSameBytesWithOstn15) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", MixedLines(200000));
    const RunResult one = RunConvert(scratch, {"--all", "--transform", "ostn15", "-j", "1", in});
    const RunResult every = RunConvert(scratch, {"--all", "--transform", "ostn15", in});
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(every.status, 1);
    EXPECT_EQ(Lines(one.out).size(), 200001u);
    EXPECT_TRUE(one.out == every.out) << "the outputs differ";
    EXPECT_EQ(one.err, every.err);

    // Here every reference has five figures on both sides and each height runs from 0.5 to 299.5,
    // so every row converts and the status is 0, unlike the mixed lines above.
    std::string table;
    for (int i = 0; i < 50000; ++i) {
        table += "TQ " + std::to_string(10000 + i % 89999) + " 12345," + std::to_string(i % 300) +
                 ".5\n";
    }
    const std::string t = scratch.Write("t.csv", table);
    const std::vector<std::string> heights = {"--columns", "1",           "--height",
                                              "2",         "--transform", "ostn15"};
    // Both runs share the same options; only the first sets the number of threads, and the second
    // leaves it to the default.
    std::vector<std::string> t1 = heights, td = heights;
    t1.insert(t1.end(), {"-j", "1", t});
    td.push_back(t);
    const RunResult h1 = RunConvert(scratch, t1);
    const RunResult hd = RunConvert(scratch, td);
    EXPECT_EQ(h1.status, 0) << h1.err;
    EXPECT_EQ(Lines(h1.out).size(), 50000u);
    EXPECT_TRUE(h1.out == hd.out) << "the outputs differ";
}

// Needs the all-good lines, since a bad one would make a piece exit with 1. split runs its filter
// on one piece after another, 15 of 333 lines and a last one of 5, so the outputs join in input
// order. --no-header keeps a header out of each piece.
TEST(Parallel, ARunSplitAcrossAPipeGivesTheRowsOfTheWholeRun) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", MixedLines(5000, true));
    const RunResult whole = RunConvert(scratch, {"--no-header", in});
    const RunResult pieces =
        RunShell(scratch, "cat in.txt | split -l 333 --filter='" + Program() + " --no-header'");
    EXPECT_EQ(pieces.status, 0) << pieces.err;
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(Lines(whole.out).size(), 5000u);
    EXPECT_TRUE(pieces.out == whole.out) << "the joined pieces differ from the whole run";
}

TEST(CommandLine, HelpAndVersionExitZero) {
    ScratchFolder scratch;
    const RunResult help = RunConvert(scratch, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.substr(0, 32), "Usage: zoridivod-convert [OPTION");
    EXPECT_NE(help.out.find("wgs84_lon_dms_hemisphere"), std::string::npos);
    const RunResult version = RunConvert(scratch, {"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the fixed start is compared, so a new version number does not break the test.
    EXPECT_EQ(version.out.substr(0, 30), "zoridivod-convert (Zoridivod) ");
    // Text that cannot be written is an error.
    for (const char* option : {"--help", "--version"}) {
        // /dev/full is a Linux device that refuses every write with "No space left on device", so
        // the failure needs no disk to be filled.
        const RunResult full = RunShell(scratch, Program() + " " + option + " > /dev/full");
        EXPECT_EQ(full.status, 2) << option;
        EXPECT_EQ(full.err, "zoridivod-convert: standard output: No space left on device\n")
            << option;
    }
}

// Short options take their value attached or as the next argument.
TEST(CommandLine, ShortOptionsTakeAttachedValues) {
    ScratchFolder scratch;
    const std::string in = scratch.Write("in.txt", std::string(kTq) + "\n");
    const RunResult attached = RunConvert(scratch, {"-j4", in});
    EXPECT_EQ(attached.status, 0) << attached.err;
    EXPECT_EQ(attached.out, RunConvert(scratch, {"-j", "4", in}).out);
    EXPECT_EQ(RunConvert(scratch, {"-h"}).out, RunConvert(scratch, {"--help"}).out);
}

// Each case must be refused before anything is written: standard output stays empty, and the
// message points to --help.
TEST(CommandLine, UsageErrorsExitTwo) {
    ScratchFolder scratch;
    // Among the cases are a column given twice, an empty column name, three columns, an odd number
    // of figures and one above ten, and a column chosen by name while --no-header says there are
    // no names.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--columns", "0"},
        {"--columns", "1,1"},
        {"--columns", "a,"},
        {"--columns", "a,b,c"},
        {"--columns"},
        {"--jobs", "0"},
        {"--jobs=many"},
        {"-j0"},
        {"-jx"},
        {"-x"},
        {"--tsv=yes"},
        {"--format", "shp"},
        {"--fields", "lat"},
        {"--fields", "error,error"},
        {"--figures", "5"},
        {"--figures", "12"},
        {"--delimiter", "ab"},
        {"--delimiter", "\""},
        {"--columns", "lat", "--no-header"},
    };
    for (const std::vector<std::string>& args : bad) {
        const RunResult run = RunConvert(scratch, args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_NE(run.err.find("--help"), std::string::npos) << args[0];
    }
}

// The values of the further columns are held to the window's fields in
// window_agreement_test; here their names, and that WGS84 rows leave them empty.
TEST(Columns, AllAddsTheOtherNotationsOfAGridReference) {
    ScratchFolder scratch;
    const RunResult run =
        RunConvert(scratch, {"--all", scratch.Write("in.txt", std::string(kTq) + "\n51.5 0.1\n")});
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], std::string(kHeader) +
                           ",osgb36_lat_deg,osgb36_lat_min,osgb36_lon_deg,osgb36_lon_min,"
                           "osgb36_lon_hemisphere,wgs84_lat_deg,wgs84_lat_min,wgs84_lon_deg,"
                           "wgs84_lon_min,wgs84_lon_hemisphere,wgs84_lat_dms_deg,"
                           "wgs84_lat_dms_min,wgs84_lat_dms_sec,wgs84_lon_dms_deg,"
                           "wgs84_lon_dms_min,wgs84_lon_dms_sec,wgs84_lon_dms_hemisphere,reason");
    const std::vector<std::string> grid = Cells(rows[1], ',');
    // The nine default columns and eighteen further ones.
    ASSERT_EQ(grid.size(), 27u);
    // Cells 9 and 13 are osgb36_lat_deg and osgb36_lon_hemisphere, the first and the last of the
    // OSGB36 group.
    EXPECT_EQ(grid[9], "51");
    EXPECT_EQ(grid[13], "W");
    const std::vector<std::string> wgs84 = Cells(rows[2], ',');
    ASSERT_EQ(wgs84.size(), 27u);
    // All eighteen are empty, the reason too, as this row has no error to explain.
    EXPECT_EQ(std::vector<std::string>(wgs84.begin() + 9, wgs84.end()),
              std::vector<std::string>(18, ""));
}

}  // namespace
}  // namespace batch::test_support
