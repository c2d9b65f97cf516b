/*
 * Reads a script line by line, carries out its commands on a ScriptTarget and counts the
 * expectations that hold or fail. Play hands each trimmed line to Command, which splits off the
 * verb and either acts at once or passes the rest to a helper. A faulty line returns false with
 * the reason in `why`; Play reports it and goes on with the next line. A failed expectation is not
 * such an error: it is counted and printed to the normal output. The counts run on across `new`
 * commands.
 */
#include "script_player.h"

#include <istream>
#include <ostream>

#include "dump.h"
#include "script_text.h"

namespace script {
namespace {

using window::Field;

// Splits off the first word of a line.
std::string_view FirstWord(std::string_view line, std::string_view& rest) {
    // Expects a line without leading blanks, which would give an empty word. "trace on" returns
    // "trace" and sets `rest` to "on"; both are views into the caller's text and copy nothing.
    const auto end = line.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return line;
    }
    rest = Trim(line.substr(end));
    return line.substr(0, end);
}

// Lives for a single PlayScript call and holds references to the caller's objects, so it must not
// outlive them.
class Player {
  public:
    Player(const std::string& file_name, ScriptTarget& target, std::ostream& out, std::ostream& err)
        : file_name_(file_name), target_(target), out_(out), err_(err) {}

    PlayResult Play(std::istream& in) {
        // Gives the script a window even if it never says `new`. Tracing is still off here, so
        // this start-up prints nothing.
        target_.New({});
        std::string raw;
        // The count rises in the loop header, so skipped blank and comment lines are counted too
        // and the reported numbers match the file.
        for (int number = 1; std::getline(in, raw); ++number) {
            // A view into `raw`, which the next getline overwrites; nothing may keep it beyond
            // this pass.
            const std::string_view line = Trim(raw);
            if (line.empty() || line.front() == '#') {
                continue;
            }
            std::string why;
            if (!Command(line, number, why)) {
                err_ << "error line " << number << ": " << why << "\n";
                result_.script_error = true;
            }
        }
        return result_;
    }

  private:
    ScriptTarget::Tracer Tracer() const {
        // An empty function is how a target is told not to trace.
        if (!trace_) {
            return {};
        }
        return [this](std::string_view name) { out_ << "> " << name << "\n"; };
    }

    bool Command(std::string_view line, int number, std::string& why) {
        std::string_view rest;
        const std::string_view verb = FirstWord(line, rest);
        // With anything after the verb, as in "new x", the line falls through to the unknown
        // command message; `about` and `dump` work the same way.
        if (verb == "new" && rest.empty()) {
            // Passes on the current trace setting, so after "trace on" the new window's start-up
            // is traced as well.
            target_.New(Tracer());
            return true;
        }
        if (verb == "about" && rest.empty()) {
            const auto [title, text] = target_.About();
            out_ << "about " << Quote(title) << " " << Quote(text) << "\n";
            return true;
        }
        if (verb == "dump" && rest.empty()) {
            out_ << Dump(target_.View());
            return true;
        }
        if (verb == "trace") {
            if (rest != "on" && rest != "off") {
                why = "trace takes on or off";
                return false;
            }
            // Kept for later `new` commands, and also passed at once to the window now open.
            trace_ = rest == "on";
            target_.SetTracer(Tracer());
            return true;
        }
        if (verb == "type" || verb == "paste") {
            return EditCommand(verb, rest, why);
        }
        if (verb == "pick") {
            return PickCommand(rest, why);
        }
        if (verb == "transform") {
            const auto t = grids::TransformationNamed(rest);
            if (!t) {
                why = "transform takes helmert, ostn15 or polynomial";
                return false;
            }
            // A disabled entry is a legitimate outcome, not a script error: the reason is printed
            // and the line counts as carried out.
            const std::string disabled = target_.Transform(*t);
            if (!disabled.empty()) {
                out_ << "transform " << rest << " disabled " << Quote(disabled) << "\n";
            }
            return true;
        }
        if (verb == "grid") {
            const grids::Grid* grid = grids::GridNamed(rest);
            // A grid that the table knows but the window does not offer is refused just like an
            // unknown name.
            if (grid == nullptr || !grid->in_window) {
                why = "grid takes gb, irish or itm";
                return false;
            }
            target_.Grid(*grid);
            return true;
        }
        if (verb == "expect") {
            return ExpectCommand(rest, number, why);
        }
        why = "unknown command: " + std::string(line);
        return false;
    }

    // `type FIELD "TEXT"` and `paste FIELD "TEXT"`.
    bool EditCommand(std::string_view verb, std::string_view args, std::string& why) {
        std::string_view rest;
        const std::string_view name = FirstWord(args, rest);
        Field f{};
        if (!window::FindField(name, f)) {
            why = "unknown field " + std::string(name);
            return false;
        }
        if (!window::IsEditable(f)) {
            why = std::string(name) +
                  (verb == "type" ? " cannot be typed into" : " cannot be pasted into");
            return false;
        }
        std::string_view after;
        const auto text = ReadQuoted(rest, after, why);
        if (!text) {
            return false;
        }
        // ReadQuoted stops at the closing quote, so "1" followed by x leaves the x in `after`. The
        // check comes before the edit, so a refused line changes nothing.
        if (!Trim(after).empty()) {
            why = "unexpected text after the closing quote";
            return false;
        }
        if (verb == "type") {
            target_.Type(f, *text);
        } else {
            target_.Paste(f, *text);
        }
        return true;
    }

    bool PickCommand(std::string_view args, std::string& why) {
        std::string_view index;
        const std::string_view name = FirstWord(args, index);
        Field f{};
        if (!window::FindField(name, f)) {
            why = "unknown field " + std::string(name);
            return false;
        }
        if (f != Field::N_S && f != Field::E_W) {
            why = std::string(name) + " is not a picker";
            return false;
        }
        // Compared as text, so forms such as "01" or "+1" are refused and no number conversion can
        // fail.
        if (index != "0" && index != "1") {
            why = "a pick takes the index 0 or 1";
            return false;
        }
        target_.Pick(f, index == "0" ? 0 : 1);
        return true;
    }

    bool ExpectCommand(std::string_view expected, int number, std::string& why) {
        std::string_view rest;
        const std::string_view name = FirstWord(expected, rest);
        const auto actual = DumpLine(target_.View(), name);
        if (!actual) {
            Field f{};
            // Tells a known field that is not dumped, such as most captions, from a misspelt name.
            // Either way it is a script error and adds nothing to the failed count.
            why = window::FindField(name, f) ? std::string(name) + " has no dump line"
                                             : "unknown field " + std::string(name);
            return false;
        }
        // The whole line is compared, name included, so spacing and number format must match the
        // dump. With a GridEast of 5, "expect GridEast 5" passes, but "expect GridEast 5.0" or two
        // blanks before the 5 fails.
        if (*actual == expected) {
            ++result_.passed;
        } else {
            ++result_.failed;
            out_ << "FAIL " << file_name_ << ":" << number << ": expected " << expected << " got "
                 << *actual << "\n";
        }
        return true;
    }

    const std::string& file_name_;
    ScriptTarget& target_;
    std::ostream& out_;
    std::ostream& err_;
    bool trace_ = false;
    PlayResult result_;
};

}  // namespace

PlayResult PlayScript(std::istream& in, const std::string& file_name, ScriptTarget& target,
                      std::ostream& out, std::ostream& err) {
    return Player(file_name, target, out, err).Play(in);
}

}  // namespace script
