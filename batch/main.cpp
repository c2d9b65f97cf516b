// zoridivod-convert: the window's conversions over files of positions.
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "batch/conversion_run.h"
#include "batch/help_text.h"
#include "batch/options.h"
#include "batch/output_writer.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const batch::CommandLine line = batch::ParseCommandLine(args);
    switch (line.action) {
        case batch::Action::Help:
            batch::OutputWriter(STDOUT_FILENO).Write(batch::HelpText());
            return 0;
        case batch::Action::Version:
            batch::OutputWriter(STDOUT_FILENO).Write(batch::VersionText());
            return 0;
        case batch::Action::UsageError:
            batch::OutputWriter(STDERR_FILENO)
                .Write(std::string(batch::kProgramName) + ": " + line.error + "\nTry '" +
                       batch::kProgramName + " --help' for more information.\n");
            return 2;
        case batch::Action::Convert:
            break;
    }
    return batch::RunConversion(line.options);
}
