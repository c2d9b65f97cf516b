// docs/batch.md names every option of zoridivod-convert that the table
// documents: an option added to the table and not to the page fails here.
// (--help and the manual page's OPTIONS are made from the table.)
#include <gtest/gtest.h>

#include "batch/option_table.h"
#include "documented_options.h"

namespace {

TEST(DocumentedOptions, TheBatchPageNamesEveryOptionOfTheConverter) {
    EXPECT_EQ(test_support::OptionsNotNamedIn(ZORIDIVOD_BATCH_PAGE, batch::kConvertOptions),
              std::vector<std::string>{});
}

}  // namespace
