/*
 * Gathers the program's name, its options and the help's column for the shared option code.
 */
#include "option_table.h"

namespace app {

cli::Program AppProgram() {
    return {.name = "zoridivod", .options = kAppOptions, .help_column = 20};
}

}  // namespace app
