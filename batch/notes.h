#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the conversion of a chunk has to say on standard error, in record
// order, written with the chunk's rows: lines said every time (a record with
// too many fields, one left out of a GPX file) and lines said once a run (the
// first record that is no position, each hint), which the writer drops when
// an earlier chunk said them.
namespace batch {

enum class OnceNote : unsigned char {
    FirstRefusal,           // the first record that holds no position, and why
    LooksLikeATable,        // a line-mode input whose first records are a table's
    ColumnBeyondRecord,     // a field of --columns beyond a record's fields
    HeaderReadsAsPosition,  // the header's own position fields hold a position
    InIreland,              // a row in Ireland converted on the National Grid
    NotANumber,             // a field of --numeric that holds no number
    SwappedPosition,        // a row that converts with latitude and longitude the other way round
    EastingNorthingHeader,  // position fields named as an easting and northing, read without --en
};
inline constexpr std::size_t kOnceNoteCount = 8;

class ChunkNotes {
  public:
    // A line of its own, after the program's name, shown as Messages::Say
    // shows it.
    void Say(std::string_view text);
    // A line said once a run; only the chunk's first of each note can be,
    // so a later one is not kept.
    void SayOnce(OnceNote note, std::string_view text);
    // Whether the chunk holds a line of `note`: then another need not be made.
    bool Holds(OnceNote note) const { return held_[static_cast<std::size_t>(note)]; }
    bool Empty() const { return text_.empty(); }
    void Clear();

    // The lines, less those said once that `said` holds, which then holds
    // those too.
    std::string Take(std::bitset<kOnceNoteCount>& said) const;

  private:
    struct Once {
        OnceNote note;
        std::size_t begin, end;  // of its line in text_
    };
    std::string text_;
    std::vector<Once> once_;
    std::bitset<kOnceNoteCount> held_;  // the notes of once_
};

}  // namespace batch
