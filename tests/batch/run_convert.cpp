/*
 * Runs programs through the shell and hands back their output and exit status for tests to check.
 * Commands run inside a scratch folder, with both output streams sent to files there and read back
 * afterwards. The runners for the converter, ogrinfo and the Python reader all go through
 * RunShell. Lines and Cells then cut the text into rows and fields.
 */
#include "run_convert.h"

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace batch::test_support {
namespace {

// Nothing is special to the shell inside single quotes but the quote itself, which closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zoridivod-batch-XXXXXX");
    // mkdtemp writes the chosen name over the X's in place, so path_ is taken from the pattern
    // only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string file = path_ + "/" + std::string(name);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a program is given the path.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    return file;
}

std::string Program() {
    return ShellQuoted(ZORIDIVOD_CONVERT);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

RunResult RunShell(const ScratchFolder& scratch, const std::string& command,
                   const std::string& stdin_file) {
    const std::string out = scratch.path() + "/.stdout";
    const std::string err = scratch.path() + "/.stderr";
    // The parentheses make the redirections cover a whole compound command. They are opened after
    // the cd, so a relative stdin_file is looked up in the scratch folder. Each run overwrites the
    // same two files, so runs in one folder must not overlap.
    const std::string line = "cd " + ShellQuoted(scratch.path()) + " && ( " + command + " ) <" +
                             ShellQuoted(stdin_file) + " >" + ShellQuoted(out) + " 2>" +
                             ShellQuoted(err);
    const int raw = std::system(line.c_str());
    RunResult result;
    // A raw value that is no normal exit, including the -1 of a failed system call, gives -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

RunResult RunConvert(const ScratchFolder& scratch, const std::vector<std::string>& args,
                     const std::string& stdin_file) {
    std::string command = Program();
    for (const std::string& arg : args) {
        command += " " + ShellQuoted(arg);
    }
    return RunShell(scratch, command, stdin_file);
}

// The file must contain no single quote, and the layer reaches the shell unquoted. An empty layer
// is left out of the command.
GdalReading Ogrinfo(const ScratchFolder& scratch, const std::string& file,
                    const std::string& layer) {
    const RunResult run = RunShell(scratch, std::string(ZORIDIVOD_OGRINFO) + " -ro -al -q '" +
                                                file + "'" + (layer.empty() ? "" : " " + layer));
    GdalReading reading;
    reading.status = run.status;
    reading.text = run.out + run.err;
    for (const std::string& line : Lines(run.out)) {
        if (line.starts_with("OGRFeature(")) {
            ++reading.features;
        }
        if (const std::size_t at = line.find("POINT ("); at != std::string::npos) {
            char* end = nullptr;
            // "POINT (" is 7 characters long. The first strtod stops at the blank after x, and the
            // second skips it: "POINT (-0.5 51.5)" gives -0.5 and 51.5.
            const double x = std::strtod(line.c_str() + at + 7, &end);
            reading.points.emplace_back(x, std::strtod(end, nullptr));
        }
    }
    return reading;
}

// The strict reading of read_gis.py: a line a feature, or none when the file
// is malformed (status not 0).
RunResult ReadStrictly(const ScratchFolder& scratch, const std::string& kind,
                       const std::string& file) {
    return RunShell(scratch, std::string(ZORIDIVOD_PYTHON3) + " '" + ZORIDIVOD_READ_GIS + "' " +
                                 kind + " '" + file + "'");
}

// A final line feed adds no empty line, but blank lines within the text are kept: "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Gives one cell more than there are separators, so an empty line is one empty cell and a trailing
// separator leaves an empty last cell. Quotes mean nothing here; a separator between them still
// splits.
std::vector<std::string> Cells(std::string_view line, char separator) {
    std::vector<std::string> cells;
    for (;;) {
        const std::size_t end = line.find(separator);
        cells.emplace_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            return cells;
        }
        line.remove_prefix(end + 1);
    }
}

}  // namespace batch::test_support
