// The result columns and error texts that docs/batch.md and the manual page
// list, held to the chains' catalogue of outputs and table of error texts:
// a column or error added to the code and not to the pages fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "chains/row_columns.h"
#include "chains/row_errors.h"

namespace {

std::string Read(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Page {
    const char* name;
    std::string text;
    // How the page writes a name: `name` in Markdown, bold in troff.
    std::string (*written)(std::string_view name);
};

std::string InBackticks(std::string_view name) {
    return "`" + std::string(name) + "`";
}

// troff's bold names stand after .B or .BR, alone or quoted.
std::string InTroff(std::string_view name) {
    return std::string(name);
}

bool Names(const Page& page, std::string_view name) {
    const std::string written = page.written(name);
    if (page.written == InBackticks) {
        return page.text.find(written) != std::string::npos;
    }
    for (const std::string& form :
         {".B " + written + "\n", ".BR " + written + " ", " " + written + " ",
          "\"" + written + "\"", " " + written + " ,", " " + written + " ;",
          " " + written + "\n"}) {
        if (page.text.find(form) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(DocumentedColumns, EveryColumnAndErrorIsNamedInTheBatchPageAndTheManualPage) {
    const Page pages[] = {{"docs/batch.md", Read(ZORIDIVOD_BATCH_PAGE), InBackticks},
                          {"zoridivod-convert.1", Read(ZORIDIVOD_CONVERT_MAN), InTroff}};
    for (const Page& page : pages) {
        ASSERT_FALSE(page.text.empty()) << page.name;
        for (const chains::RowColumn& column : chains::kRowColumns) {
            EXPECT_TRUE(Names(page, column.name)) << page.name << " lacks " << column.name;
        }
        for (const chains::RowErrorRow& error : chains::kRowErrors) {
            if (!error.text.empty()) {
                EXPECT_NE(page.text.find(error.text), std::string::npos)
                    << page.name << " lacks " << error.text;
            }
        }
    }
}

}  // namespace
