/*
 * Gathers a chunk's message lines into one string and remembers the byte range of each once-only
 * line, so that Take can copy the text and leave out the lines that the caller's `said` set
 * already has.
 */
#include "batch/notes.h"

#include "batch/conversion_run.h"
#include "escaping/terminal_text.h"

namespace batch {

void ChunkNotes::Say(std::string_view text) {
    text_ += kProgramName;
    text_ += ": ";
    escaping::AppendTerminalText(text, text_);
    text_ += '\n';
}

void ChunkNotes::SayOnce(OnceNote note, std::string_view text) {
    if (Holds(note)) {
        return;
    }
    held_[static_cast<std::size_t>(note)] = true;
    // The range is measured around Say, so it takes in the program's name and the newline, and
    // leaving it out drops a whole line.
    const std::size_t begin = text_.size();
    Say(text);
    once_.push_back({note, begin, text_.size()});
}

void ChunkNotes::Clear() {
    text_.clear();
    once_.clear();
    held_.reset();
}

std::string ChunkNotes::Take(std::bitset<kOnceNoteCount>& said) const {
    std::string out;
    std::size_t at = 0;
    // The ranges are in ascending order and never overlap, since text is only appended, so one
    // pass with `at` is enough.
    for (const Once& once : once_) {
        out.append(text_, at, once.begin - at);
        const auto bit = static_cast<std::size_t>(once.note);
        if (!said[bit]) {
            out.append(text_, once.begin, once.end - once.begin);
            said[bit] = true;
        }
        at = once.end;
    }
    out.append(text_, at);
    return out;
}

}  // namespace batch
