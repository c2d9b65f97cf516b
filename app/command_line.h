#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the program is asked to do by its arguments.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::string error;        // for Error: what was wrong, one line
    std::string platform;     // Qt's -platform, empty when not given
    std::string display;      // Qt's -display, empty when not given
    bool ostn15 = false;      // --ostn15: start with the OSTN15 transformation
    std::string grid = "gb";  // --grid NAME: the grid to start on, by its batch name
};

// Reads the arguments after the program name by the table of options
// (option_table.h): the program's own options exactly as written there; Qt's,
// with one or two leading dashes and their values, let through for
// QApplication to take.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

std::string HelpText();
std::string VersionText();

}  // namespace app
