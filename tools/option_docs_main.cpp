// zoridivod-option-docs: writes, at build time, what the programs' tables of
// options document besides --help: a manual page with its OPTIONS, and the
// shell completions.
//   zoridivod-option-docs man PROGRAM TEMPLATE OUTPUT
//   zoridivod-option-docs bash|zsh|fish PROGRAM OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "batch/option_table.h"
#include "cli/completions.h"
#include "cli/man_page.h"
#ifdef ZORIDIVOD_WITH_UI
#include "option_table.h"
#endif

namespace {

cli::Program Named(std::string_view name) {
    if (name == "zoridivod-convert") {
        return batch::ConvertProgram();
    }
#ifdef ZORIDIVOD_WITH_UI
    if (name == "zoridivod") {
        return app::AppProgram();
    }
#endif
    // Also reached for "zoridivod" in a build without ZORIDIVOD_WITH_UI. The exception ends in
    // main as a message and exit status 1.
    throw std::invalid_argument("no program " + std::string(name));
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Tests the file stream, not `text`: a failed open leaves `in` in its fail state, while an
    // empty file marks only `text` as failed and so yields an empty string.
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return text.str();
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a write error that shows up only then, such as a full disk,
    // is still seen by the check below.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program's own name, so the man form has four entries with the output path at
    // index 3, and the completion forms have three.
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "man") {
            // The template is read and the program looked up before Write opens the output, so a
            // failure in either leaves an existing output file as it was.
            Write(args[3], cli::WithManOptions(Read(args[2]), Named(args[1])));
        } else if (args.size() == 3 && args[0] == "bash") {
            Write(args[2], cli::BashCompletion(Named(args[1])));
        } else if (args.size() == 3 && args[0] == "zsh") {
            Write(args[2], cli::ZshCompletion(Named(args[1])));
        } else if (args.size() == 3 && args[0] == "fish") {
            Write(args[2], cli::FishCompletion(Named(args[1])));
        } else {
            std::cerr << "usage: zoridivod-option-docs man PROGRAM TEMPLATE OUTPUT\n"
                         "       zoridivod-option-docs bash|zsh|fish PROGRAM OUTPUT\n";
            // Status 2 marks a wrong call, as against 1 for a failure while reading, building or
            // writing.
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "zoridivod-option-docs: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
