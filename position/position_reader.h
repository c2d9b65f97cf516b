#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "position/position_text.h"
#include "position/refusal.h"
#include "position/tokens.h"

// The reading of one trimmed text as a position, in the tokens of its
// characters: first the form is found, then its numbers are held to their
// bounds and written into the fields. Every way of failing leaves its own
// reason. Where a text is a position followed by something else, the text up
// to that point is read once more to tell trailing words from words that
// spoil the position; that read meets nothing foreign itself, so a text is
// read at most three times.
namespace position::detail {

// One latitude or longitude: its numbers in place order and its letter.
struct Coordinate {
    const Token* numbers[3] = {};
    std::size_t count = 0;
    char letter = 0;  // N, S, E, W or 0
    bool place_signs = false;
};

class PositionReader {
  public:
    PositionReader(std::string_view text, const ReadOptions& options, Position& out)
        : text_(text), options_(options), out_(out) {}

    // Fills the fields of `out` and returns true for a position; else false,
    // with the refusal of `out` set. The fields are then partly filled.
    bool Read();

  private:
    const Token* Begin() const { return tokens_.items.data(); }
    const Token* End() const { return tokens_.items.data() + tokens_.count; }
    template <typename Predicate>
    bool AnyToken(Predicate holds) const {
        for (const Token* t = Begin(); t != End(); ++t) {
            if (holds(t)) {
                return true;
            }
        }
        return false;
    }

    bool Refuse(const Refusal& why) {
        out_.refusal = why;
        return false;
    }
    // The tokenizer stopped early: why, and whether a position stood before.
    bool RefuseStop();
    // A refusal of what the text holds before the token `next` (End(): where
    // the tokenizer stopped) and a comma or semicolon just before it, or an
    // empty one when that reads as a position.
    Refusal ReadBefore(const Token* next);
    // Letters that belong to no position, starting at `word`.
    bool RefuseWord(const Token& word, const Refusal& otherwise);

    // read_grid_reference.cpp
    bool ReadGridReference();
    // Whether the tokens read as a grid reference, leaving the fields as
    // they are.
    bool ReadsAsReference();

    // read_coordinates.cpp
    bool ReadCoordinates();
    const Token* NumberAt(std::size_t n) const;
    const Token* LongitudeBetween(const Token* lat_letter, const Token* lon_letter);
    bool ReadPair(const Token* lat_first, const Token* lat_last, const Token* lon_first,
                  const Token* lon_last);
    bool ReadSingle(const Token& letter);
    bool ReadCoordinate(const Token* first, const Token* last, Coordinate& c);
    bool CommaBetweenDigits(const Token& comma) const;

    // read_values.cpp
    bool DecimalDegrees(const Coordinate& c, char negative_letter, std::uint32_t bound,
                        std::string& field);
    bool DmsDegrees(const Coordinate& c, char negative_letter, std::uint32_t bound, DmsRow& row);
    bool ReadEastingNorthing(const Token& east, const Token& north);

    std::string_view text_;
    const ReadOptions& options_;
    Position& out_;
    Tokens tokens_;
};

// Empties every field of a position, keeping the strings' storage, and with
// ClearFields only, its refusal too with Clear.
void ClearFields(Position& p);
void Clear(Position& p);

}  // namespace position::detail
