// zoridivod-convert: the window's conversions over files of positions.
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "batch/conversion_run.h"
#include "batch/help_text.h"
#include "batch/messages.h"
#include "batch/options.h"
#include "batch/output_writer.h"

namespace {

// Writes the help or version text; a text that cannot be written is an error.
int Print(const std::string& text) {
    batch::OutputWriter out(STDOUT_FILENO);
    out.Write(text);
    if (out.Failed()) {
        batch::Messages(STDERR_FILENO)
            .Say(std::string("standard output: ") + std::strerror(out.Error()));
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const batch::CommandLine line = batch::ParseCommandLine(args);
    switch (line.action) {
        case batch::Action::Help:
            return Print(batch::HelpText());
        case batch::Action::Version:
            return Print(batch::VersionText());
        case batch::Action::UsageError: {
            batch::Messages messages(STDERR_FILENO);
            messages.Say(line.error);  // it may repeat any argument
            messages.SayLines(std::string("Try '") + batch::kProgramName +
                              " --help' for more information.\n");
            return 2;
        }
        case batch::Action::Convert:
            break;
    }
    return batch::RunConversion(line.options);
}
