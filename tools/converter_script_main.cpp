// converter-script: plays scripts of user actions against the converter
// window and prints what the window then holds. A test tool, not installed.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "dump.h"
#include "model_target.h"
#include "script_player.h"
#include "ui_target.h"

namespace {

// Goes to standard output with status 0 when asked for by --help, but to standard error with
// status 2 after an unknown option.
constexpr const char* kUsage =
    "usage: converter-script [--ui] FILE... | --catalogue\n"
    "Plays each script FILE (- or none: standard input) against a fresh window\n"
    "model, or with --ui the real window, and prints what the window holds.\n"
    "\n"
    "Commands, one a line (# starts a comment; TEXT in double quotes):\n"
    "  new                 a fresh window, after its start-up\n"
    "  type FIELD \"TEXT\"   replace the whole text of an entry or open field\n"
    "  paste FIELD \"TEXT\"  select the field's text and paste TEXT there: a whole\n"
    "                      position goes into its own fields, whatever FIELD is;\n"
    "                      several numbers that are no position are refused;\n"
    "                      any other text replaces the field's text, cleaned\n"
    "  pick PICKER INDEX   pick entry 0 or 1 of N_S or E_W\n"
    "  transform NAME      choose the Transformation menu's entry helmert,\n"
    "                      ostn15 or polynomial; a disabled entry, or one the\n"
    "                      grid does not offer, prints\n"
    "                      transform NAME disabled \"REASON\" and changes nothing\n"
    "  grid NAME           choose the Grid menu's entry gb, irish or itm\n"
    "  about               choose About; prints its title and text\n"
    "  dump                print every field\n"
    "  expect LINE         check a dump line, or a caption's: NAME \"TEXT\"\n"
    "  trace on|off        print each handler as it is entered\n";

}  // namespace

// Reads all the arguments before any script plays, so --ui may also stand after the file names.
// One target then serves the files in the order given, and their counts are summed. The status is
// 0 if no check failed, 1 if some did, and 2 if the arguments, the window or a script could not be
// used.
int main(int argc, char** argv) {
    bool ui = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ui") {
            ui = true;
        } else if (arg == "--catalogue") {
            // Answers at once, before a target is made: files named earlier on the command line
            // are not played.
            std::cout << script::Catalogue();  // for the screen-reader test
            return 0;
        } else if (arg == "--help") {
            std::cout << kUsage;
            // The size test lets a lone "-" through as a file name, while "-x" is refused. It also
            // keeps front() from being called on an empty argument.
            return 0;
        } else if (arg.size() > 1 && arg.front() == '-') {
            std::cerr << kUsage;
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        files.push_back("-");
    }

    std::unique_ptr<script::ScriptTarget> target;
    if (ui) {
        target = script::MakeUiTarget(argc, argv);
        // A null target means there is no real window to play against, so nothing is played.
        if (!target) {
            std::cerr << "converter-script: --ui needs the Qt window, which this build lacks\n";
            return 2;
        }
    } else {
        target = std::make_unique<script::ModelTarget>();
    }

    script::PlayResult total;
    for (const std::string& file : files) {
        script::PlayResult r;
        if (file == "-") {
            r = script::PlayScript(std::cin, "-", *target, std::cout, std::cerr);
        } else {
            std::ifstream in(file);
            if (!in) {
                std::cerr << "converter-script: cannot read " << file << "\n";
                // Leaves the loop rather than returning, so the totals of the files already played
                // are still printed.
                total.script_error = true;
                break;
            }
            r = script::PlayScript(in, file, *target, std::cout, std::cerr);
        }
        // Added before the error is looked at, so a broken script's checks count too: 3 passed,
        // then 2 passed and 1 failed before an error, prints "5 passed, 1 failed" and returns 2.
        total.passed += r.passed;
        total.failed += r.failed;
        if (r.script_error) {
            total.script_error = true;
            break;  // no later file is played
        }
    }
    std::cout << total.passed << " passed, " << total.failed << " failed\n";
    std::cout.flush();
    // Tested first, since a script error outranks failed checks.
    if (total.script_error) {
        return 2;
    }
    return total.failed > 0 ? 1 : 0;
}
