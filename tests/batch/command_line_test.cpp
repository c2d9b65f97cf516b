// zoridivod-convert's command line as its table reads it: the options'
// effects, each usage error in its words, and the table held to the code
// it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/option_table.h"
#include "batch/options.h"
#include "grids/transformation.h"

namespace {

// Splits an example as a shell would: blanks between words, single quotes
// around a word with blanks, "\t" kept as written.
std::vector<std::string> Words(std::string_view text) {
    // One pass with two flags: quoted says whether a blank belongs to the word, in_word whether
    // there is a word to finish. For example --columns 'a b' gives "--columns" and "a b".
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool in_word = false;
    for (const char c : text) {
        // The quote itself is dropped, but it starts a word, so that '' comes out as an empty
        // argument rather than as nothing.
        if (c == '\'') {
            quoted = !quoted;
            in_word = true;
        } else if (c == ' ' && !quoted) {
            // In a run of blanks only the first one ends a word; the others find in_word false and
            // add no empty words.
            if (in_word) {
                words.push_back(word);
            }
            word.clear();
            in_word = false;
        } else {
            // A backslash is an ordinary character here, so \t reaches the parser as two
            // characters, and it is the parser that makes a tab of them.
            word += c;
            in_word = true;
        }
    }
    // The end of the text closes the last word, which has no blank after it.
    if (in_word) {
        words.push_back(word);
    }
    return words;
}

batch::CommandLine Parse(const std::vector<std::string>& words) {
    // The views borrow the text of words, which callers often pass as a temporary that is gone
    // once their statement ends. Whatever text the result keeps for later must therefore be its
    // own copy.
    const std::vector<std::string_view> args(words.begin(), words.end());
    return batch::ParseCommandLine(args);
}

TEST(ConvertCommandLine, EveryOptionsExampleIsReadAndHandled) {
    for (const cli::Option& option : batch::kConvertOptions) {
        if (option.again) {
            continue;
        }
        const batch::CommandLine line = Parse(Words(option.example));
        // Help and version examples pass as well, since only a usage error counts against an
        // option here.
        EXPECT_NE(line.action, batch::Action::UsageError) << option.example << ": " << line.error;
    }
}

TEST(ConvertCommandLine, ReadsValuesInEveryForm) {
    // One line mixes the forms: a value after an equals sign, joined to a short option as in -j4,
    // or in the next word. The "--" ends the options, so the "--en" after it is a file name,
    // although it is an option elsewhere.
    const batch::CommandLine line =
        Parse({"--format=kml", "-j4", "--figures", "6", "--transform=ostn15", "--delimiter", "\\t",
               "--columns", "lat,lon", "--", "--en"});
    ASSERT_EQ(line.action, batch::Action::Convert) << line.error;
    const batch::Options& o = line.options;
    EXPECT_EQ(o.format, batch::Format::Kml);
    EXPECT_EQ(o.jobs, 4u);
    EXPECT_EQ(o.figures, 6);
    // Checked beside the value, because a 6 alone does not show whether it was asked for.
    EXPECT_TRUE(o.figures_given);
    EXPECT_EQ(o.transform, grids::Transformation::Ostn15);
    EXPECT_EQ(o.delimiter, '\t');
    // Stops the test on a wrong count, since the next check indexes the second column.
    ASSERT_EQ(o.columns.size(), 2u);
    EXPECT_EQ(o.columns[1].name, "lon");
    EXPECT_FALSE(o.easting_northing);
    EXPECT_EQ(o.files, std::vector<std::string>{"--en"});
    // Each format by its name, --tsv's defaults given way to --format.
    const std::pair<const char*, batch::Format> formats[] = {{"csv", batch::Format::Csv},
                                                             {"tsv", batch::Format::Tsv},
                                                             {"geojson", batch::Format::GeoJson},
                                                             {"kml", batch::Format::Kml},
                                                             {"gpx", batch::Format::Gpx}};
    for (const auto& [name, format] : formats) {
        // --tsv sets both the format and the delimiter, and the later --format replaces only the
        // format: "--tsv --format csv" is CSV output with the tab kept.
        const batch::CommandLine given = Parse({"--tsv", "--format", name});
        EXPECT_EQ(given.options.format, format) << name;
        EXPECT_EQ(given.options.delimiter, '\t') << name;
    }
}

TEST(ConvertCommandLine, RefusesWithTheMessagesItAlwaysGave) {
    // Numbers are tried just outside their range, 0 and 1025 for 1 to 1024, and a bad -j is
    // reported under its long name, --jobs. "-hx" is refused as a whole, not read as -h with
    // something after it. The last row holds two faults, and only the first is reported.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"-x"}, "unrecognized option '-x'"},
        {{"-hx"}, "unrecognized option '-hx'"},
        {{"--columns"}, "option '--columns' requires an argument"},
        {{"-j"}, "option '-j' requires an argument"},
        {{"--tsv=yes"}, "option '--tsv' doesn't allow an argument"},
        {{"--format", "shp"},
         "invalid --format 'shp': expected csv, tsv, geojson, kml, gpx or gpkg"},
        {{"--figures", "5"}, "invalid --figures '5': expected 2, 4, 6, 8 or 10"},
        {{"--figures=12"}, "invalid --figures '12': expected 2, 4, 6, 8 or 10"},
        {{"--transform", "OSTN02"},
         "invalid --transform 'OSTN02': expected helmert, ostn15 or polynomial"},
        {{"-j0"}, "invalid --jobs '0': expected a number from 1 to 1024"},
        {{"--jobs=1025"}, "invalid --jobs '1025': expected a number from 1 to 1024"},
        {{"--delimiter", "ab"},
         "invalid --delimiter 'ab': expected one ASCII character other than a double quote, or "
         "\\t"},
        {{"--map="}, "invalid --map '': expected the name of the SVG file to write"},
        {{"--columns", "1,1"},
         "invalid --columns '1,1': expected A or A,B, two different fields, each a number from "
         "1 or a name of the header"},
        {{"--name", "0"},
         "invalid --name '0': expected a field number from 1 or a name of the "
         "header"},
        {{"--height", "4"}, "--height needs --columns: heights are read from a field of a table"},
        // The first fault wins, and a --help before it.
        {{"--format", "shp", "--bogus"},
         "invalid --format 'shp': expected csv, tsv, geojson, kml, gpx or gpkg"},
    };
    for (const auto& [args, message] : cases) {
        const batch::CommandLine line = Parse(args);
        EXPECT_EQ(line.action, batch::Action::UsageError) << args.front();
        // The message is compared in full, so a change of wording in the parser has to be made
        // here as well.
        EXPECT_EQ(line.error, message);
    }
    // Here the faulty value stands after the help option and no longer matters; the same "--format
    // shp" without it is refused above.
    EXPECT_EQ(Parse({"--help", "--format", "shp"}).action, batch::Action::Help);
    EXPECT_EQ(Parse({"-h", "--bogus"}).action, batch::Action::Help);
}

// A transformation applies to the grid it belongs to; a combination with no
// meaning is refused before any row.
TEST(ConvertCommandLine, RefusesGridsAndTransformationsThatDoNotGo) {
    // Each value here is one its option knows; what is refused is its meeting with the grid, and
    // the message names the grid and mostly what would go instead. Rows without --grid are judged
    // on the National Grid, the default. The column tm75_lat fails for the same reason: it is no
    // result of that grid, yet it is accepted below with --grid irish.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--transform", "polynomial"},
         "--transform polynomial has no meaning on the National Grid: it offers helmert or "
         "ostn15"},
        {{"--grid", "irish", "--transform", "ostn15"},
         "--transform ostn15 has no meaning on the Irish Grid: it offers polynomial or helmert"},
        {{"--grid", "itm", "--transform", "helmert"},
         "--transform helmert has no meaning on the Irish Transverse Mercator, which is drawn "
         "on ETRS89 and takes none"},
        {{"--vertical", "belfast"},
         "--vertical has no meaning on the National Grid: its heights are on ODN"},
        {{"--grid", "auto", "--en"},
         "--en needs one grid: an easting and northing do not say which (--grid gb, irish or "
         "itm)"},
        {{"--grid", "auto", "--columns", "1,2", "--height", "3"},
         "--height needs --transform ostn15 on the National Grid: its heights are converted "
         "by the OSGM15 geoid"},
        {{"--format", "geojson", "--grid", "irish", "--crs", "27700"},
         "--crs 27700 is the National Grid's: the rows are on the Irish Grid (--crs 29903)"},
        {{"--format", "geojson", "--crs", "2157"},
         "--crs 2157 is the Irish Transverse Mercator's: the rows are on the National Grid "
         "(--crs 27700)"},
        {{"--format", "geojson", "--grid", "auto", "--crs", "27700"},
         "--crs 27700 is the National Grid's: with --grid auto each row is on its own grid "
         "(--crs 4326)"},
        {{"--fields", "tm75_lat"},
         "invalid --fields: no result column 'tm75_lat'; the columns are wgs84_lat, wgs84_lon, "
         "osgb36_lat, osgb36_lon, easting, northing, grid_ref, error, osgb36_lat_deg, "
         "osgb36_lat_min, osgb36_lon_deg, osgb36_lon_min, osgb36_lon_hemisphere, wgs84_lat_deg, "
         "wgs84_lat_min, wgs84_lon_deg, wgs84_lon_min, wgs84_lon_hemisphere, wgs84_lat_dms_deg, "
         "wgs84_lat_dms_min, wgs84_lat_dms_sec, wgs84_lon_dms_deg, wgs84_lon_dms_min, "
         "wgs84_lon_dms_sec, wgs84_lon_dms_hemisphere, reason, ellipsoidal_height, odn_height"},
    };
    for (const auto& [args, message] : cases) {
        const batch::CommandLine line = Parse(args);
        EXPECT_EQ(line.action, batch::Action::UsageError) << args.front();
        EXPECT_EQ(line.error, message);
    }
    // And what goes: each grid's own transformation, helmert on both of auto.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--grid", "irish", "--transform", "helmert"},
                                               {"--grid", "auto", "--transform", "ostn15"},
                                               {"--grid", "auto", "--transform", "polynomial"},
                                               {"--grid", "itm", "--vertical", "belfast"},
                                               {"--grid", "irish", "--fields", "tm75_lat"}}) {
        // Parsed a second time only to show the parser's message if the line is refused.
        EXPECT_EQ(Parse(args).action, batch::Action::Convert) << Parse(args).error;
    }
    // With --grid auto the choice is settled for each grid separately. OSTN15 is not offered on
    // the Irish Grid, as the refusal above says, so rows there take the polynomial while those on
    // the National Grid keep OSTN15.
    const batch::Options o = Parse({"--grid", "auto", "--transform", "ostn15"}).options;
    EXPECT_EQ(o.TransformationOf(grids::kNationalGrid), grids::Transformation::Ostn15);
    EXPECT_EQ(o.TransformationOf(grids::kIrishGrid), grids::Transformation::Polynomial);
}

// The names that --transform takes are the transformations' own.
TEST(ConvertCommandLine, TransformTakesEveryTransformationByItsName) {
    for (const cli::Choice& choice : batch::kTransformChoices) {
        // Goes from the name to the transformation and back. Getting the same name again also
        // shows that no two choices lead to one transformation, as it could give back only one of
        // their names.
        const auto transformation = grids::TransformationNamed(choice.name);
        // Has to stop the test, because the next line dereferences the result.
        ASSERT_TRUE(transformation) << choice.name;
        EXPECT_EQ(grids::OptionNameOf(*transformation), choice.name);
    }
}

}  // namespace
