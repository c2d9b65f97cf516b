/*
 * Turns the program's arguments into one CommandLine value and writes the help and version texts.
 * ParseCommandLine walks the arguments once, trying each as --grid, then as one of the program's
 * own options, then as one of Qt's. It stops at the first argument that it refuses or that asks
 * for help or the version. Qt's options are checked here but stay in place for QApplication, and
 * of their values just the platform and the display are kept.
 */
#include "command_line.h"

#include <stdexcept>

#include "cli/help.h"
#include "option_table.h"

namespace app {
namespace {

// Qt's option of that name without its dashes, if the table has one.
const cli::Option* QtOption(std::string_view name) {
    for (const cli::Option& option : kAppOptions) {
        // The style has to be tested as well: "---help" less its two dashes is "-help", which is
        // also what "--help" leaves here.
        if (option.style == cli::Style::Qt && option.name.substr(1) == name) {
            return &option;
        }
    }
    return nullptr;
}

CommandLine Refuse(std::string why) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(why);
    return line;
}

// The value of --grid, checked against its choices; empty when it is none
// of them.
bool IsGridChoice(std::string_view value) {
    for (const cli::Choice& choice : kGridChoices) {
        if (choice.name == value) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The first decisive argument wins: "--help --bogus" gives Help, "--bogus --help" an Error. An
// option given twice keeps its last value.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // --grid NAME and --grid=NAME.
        if (arg == "--grid" || arg.starts_with("--grid=")) {
            // Empty for "--grid irish" and "=irish" for "--grid=irish". So "--grid=" does not take
            // the next argument: it leaves an empty name, which the choices refuse.
            std::string_view value = arg.substr(std::string_view("--grid").size());
            if (value.empty()) {
                if (i + 1 == args.size()) {
                    return Refuse("option '--grid' needs a value");
                }
                value = args[++i];
            } else {
                value.remove_prefix(1);
            }
            if (!IsGridChoice(value)) {
                return Refuse("invalid grid '" + std::string(value) +
                              "' for '--grid': gb, irish or itm");
            }
            line.grid = std::string(value);
            continue;
        }
        // The program's own options, exactly as the table writes them.
        if (const cli::Option* own = cli::Find(kAppOptions, arg);
            own != nullptr && own->style == cli::Style::Gnu) {
            if (own->name == "--help") {
                line.action = CommandLine::Action::Help;
                return line;
            }
            if (own->name == "--version") {
                line.action = CommandLine::Action::Version;
                return line;
            }
            if (own->name == "--ostn15") {
                line.ostn15 = true;
                continue;
            }
            // Reached when a row of the program's own style has no branch above, so that a new
            // option cannot be accepted and then ignored.
            throw std::logic_error("zoridivod: " + std::string(own->name) +
                                   " is in the table of options but not handled");
        }
        // The length is tested first, as front() needs a character; an empty argument and a lone
        // "-" are refused here.
        if (arg.size() < 2 || arg.front() != '-') {
            return Refuse("unexpected argument '" + std::string(arg) + "'");
        }
        // Qt reads "--style" as "-style", and "-style=Fusion" as "-style Fusion".
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        std::string_view value;
        bool has_value = false;
        // The split is at the first equals sign, so "-title=a=b" has the value "a=b".
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            has_value = true;
        }
        const cli::Option* qt = QtOption(name);
        if (qt == nullptr || (qt->placeholder.empty() && has_value)) {
            return Refuse("unknown option '" + std::string(arg) + "'");
        }
        if (qt->placeholder.empty()) {
            continue;
        }
        // The next argument is the value whatever it looks like: "-title --help" sets a title and
        // shows no help.
        if (!has_value) {
            if (i + 1 == args.size()) {
                return Refuse("option '" + std::string(arg) + "' needs a value");
            }
            value = args[++i];
        }
        if (name == "platform") {
            line.platform = std::string(value);
        } else if (name == "display") {
            line.display = std::string(value);
        }
    }
    // Tested after the loop because the two options may come in either order; --ostn15 alone
    // passes, as the grid is "gb" by default.
    if (line.ostn15 && line.grid != "gb") {
        return Refuse("'--ostn15' is the National Grid's: not with '--grid " + line.grid + "'");
    }
    return line;
}

std::string HelpText() {
    return "Usage: zoridivod [OPTION]...\n"
           "Converts positions in Great Britain between WGS84, OSGB36 and the National\n"
           "Grid in one window, at every keystroke; in Ireland between WGS84, TM75 and\n"
           "the Irish Grid, or Irish Transverse Mercator.\n"
           "\n" +
           cli::HelpOptions(AppProgram()) +
           "\n"
           "In the window: Ctrl+Shift+C copies the results, Ctrl+M opens the map,\n"
           "Alt+G opens the Grid menu, Alt+T the Transformation menu, Alt+A About,\n"
           "Ctrl+Q closes the window and ends the program.\n";
}

std::string VersionText() {
    return "zoridivod " ZORIDIVOD_VERSION "\n";
}

}  // namespace app
