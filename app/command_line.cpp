/*
 * Turns the argument list into one CommandLine and supplies the help and version texts. The scan
 * goes from left to right and ends at the first request for help or version, or at the first
 * argument it refuses, so nothing after that is looked at. Qt's options are checked against two
 * name tables. Only the values of platform and display are kept from them, because main gives the
 * whole argv to QApplication as well.
 */
#include "command_line.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

// Qt's options that take a value, as the next argument or after "=".
constexpr std::array<std::string_view, 19> kQtValueOptions = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "style",
    "stylesheet",
    "title",
    "name",
    "visual",
    "ncols",
    "cmap",
    "qmljsdebugger",
    "dialogs",
};
// Qt's options that stand alone.
constexpr std::array<std::string_view, 6> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Builds the result from a fresh CommandLine, so options accepted before the faulty argument do
// not reach the caller.
CommandLine Refuse(std::string why) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(why);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "-h" || arg == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (arg == "-v" || arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (arg == "--ostn15") {
            line.ostn15 = true;
            continue;
        }
        // The size test has to come first, since front() must not be called on an empty argument.
        // A lone "-" is refused here too, while "--" passes and is refused below as an unknown
        // option with an empty name.
        if (arg.size() < 2 || arg.front() != '-') {
            return Refuse("unexpected argument '" + std::string(arg) + "'");
        }
        // Qt reads "--style" as "-style", and "-style=Fusion" as "-style Fusion".
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        std::string_view value;
        bool has_value = false;
        // The first '=' splits, so "-title=a=b" gives the name "title" and the value "a=b". The
        // value is cut out before name is shortened, because both come from the same view.
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            has_value = true;
        }
        // A flag given a value, such as "-reverse=1", is not accepted here. It goes on to the next
        // test and is refused, as the value table does not list it.
        if (OneOf(kQtFlags, name) && !has_value) {
            continue;
        }
        if (!OneOf(kQtValueOptions, name)) {
            return Refuse("unknown option '" + std::string(arg) + "'");
        }
        if (!has_value) {
            if (i + 1 == args.size()) {
                return Refuse("option '" + std::string(arg) + "' needs a value");
            }
            // Steps over the value so that the loop does not read it as an option. It is taken
            // whatever it looks like: in "-title --help" the title is "--help" and no help is
            // shown.
            value = args[++i];
        }
        if (name == "platform") {
            line.platform = std::string(value);
        } else if (name == "display") {
            line.display = std::string(value);
        }
    }
    return line;
}

std::string HelpText() {
    return "Usage: zoridivod [OPTION]...\n"
           "Converts positions in Great Britain between WGS84, OSGB36 and the National\n"
           "Grid in one window, at every keystroke.\n"
           "\n"
           "  -h, --help        show this help and exit\n"
           "  -v, --version     show the version and exit\n"
           "      --ostn15      start with the OSTN15 transformation instead of the\n"
           "                    seven-parameter Helmert shift (the Transformation menu\n"
           "                    chooses either); when its grids cannot be used, says\n"
           "                    why and starts with the Helmert shift\n"
           "\n"
           "Qt's own options are taken as well, among them:\n"
           "  -platform NAME    the windowing platform: xcb, wayland, offscreen\n"
           "  -display NAME     the X display to open, as DISPLAY gives it\n"
           "  -style NAME       the widget style, for example Fusion\n"
           "  -reverse          lay the window out from right to left\n"
           "\n"
           "In the window: Ctrl+Shift+C copies the results, Ctrl+M opens the map,\n"
           "Alt+T opens the Transformation menu, Alt+A opens About, Ctrl+Q closes the\n"
           "window and ends the program.\n";
}

std::string VersionText() {
    return "zoridivod " ZORIDIVOD_VERSION "\n";
}

}  // namespace app
