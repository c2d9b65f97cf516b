#include <string_view>

#include "numtext/text_ops.h"
#include "position/characters.h"
#include "position/foreign_character.h"
#include "position/position_reader.h"
#include "position/position_text.h"
#include "position/reasons.h"

namespace position {
namespace detail {
namespace {

void ClearRow(DmsRow& row) {
    row.degrees.clear();
    row.minutes.clear();
    row.seconds.clear();
    row.hemisphere = 0;
}

}  // namespace

void ClearFields(Position& p) {
    p.form = Form::NotAPosition;
    p.lat.clear();
    p.lon.clear();
    ClearRow(p.latitude);
    ClearRow(p.longitude);
    p.letters.clear();
    p.east.clear();
    p.north.clear();
}

// Needed before a read because the reading methods append to these strings: a leftover "5" would
// run into the next number.
void Clear(Position& p) {
    ClearFields(p);
    p.refusal.Reset();
}

bool PositionReader::Read() {
    if (!Tokenize(text_, tokens_)) {
        return RefuseStop();
    }
    if (tokens_.count == 0) {
        return Refuse(reason::kEmpty);
    }
    const Token& first = *Begin();
    if (first.kind == TokenKind::Letters && first.letter_count == 2) {
        return ReadGridReference();
    }
    if (first.kind == TokenKind::Letters && first.letter_count == 1) {
        const char letter = numtext::UpperAscii(first.letter[0]);
        if (letter == 'I') {
            return Refuse(reason::kNoSquareI);
        }
        // Another letter starts an Irish Grid reference where figures
        // follow it; alone or before words ("x, y") it is a word.
        const bool figures_follow =
            Begin() + 1 != End() && (Begin() + 1)->kind == TokenKind::Number;
        if (letter != 'N' && letter != 'S' && letter != 'E' && letter != 'W') {
            return figures_follow ? ReadGridReference() : ReadCoordinates();
        }
        // A hemisphere letter with figures is an Irish Grid reference only
        // where that grid is in force; anything else it reads as before.
        if (options_.irish_references && ReadsAsReference()) {
            return ReadGridReference();
        }
    }
    return ReadCoordinates();
}

bool PositionReader::RefuseStop() {
    switch (tokens_.stop) {
        case TokenStop::LineBreak:
            return Refuse(reason::kSeveralLines);
        case TokenStop::LoneSign:
            return Refuse(reason::kSignApart);
        case TokenStop::LonePoint:
            return Refuse(reason::kLonePoint);
        case TokenStop::TooMany: {
            // A position in the tokens that were kept makes the rest trailing words; otherwise its
            // own refusal is passed on.
            const Refusal before = ReadBefore(End());
            return Refuse(before.Empty() ? reason::kTrailingWords : before);
        }
        case TokenStop::Foreign:
        case TokenStop::End:
            break;
    }
    const std::size_t at = tokens_.stop_at;
    const ForeignCharacter c = ForeignAt(text_, at);
    switch (c.kind) {
        case ForeignKind::Control:
            return Refuse(reason::kControl);
        case ForeignKind::LineBreak:
            return Refuse(reason::kSeveralLines);
        case ForeignKind::Unseen:
            return Refuse(reason::kInvisible);
        case ForeignKind::NotUtf8:
            return Refuse(reason::kNotUtf8);
        case ForeignKind::Visible:
            break;
    }
    // The first thing foreign decides: a position before it makes the rest
    // trailing words, and words before it are said before it is.
    const Refusal before = ReadBefore(End());
    if (before.Empty()) {
        return Refuse(reason::kTrailingWords);
    }
    // Compared by wording, as a Refusal has no equality. "51.5 (" leaves "one number", which is
    // not listed, so the character is named instead.
    for (const Refusal& words :
         {reason::kTrailingWords, reason::kOtherLetters, reason::kLettersAmongFigures}) {
        if (before.Text() == words.Text()) {
            return Refuse(before);
        }
    }
    return Refuse(Refusal::Made(reason::kCharacterBefore, text_.substr(at, c.length),
                                reason::kCharacterAfter, reason::kCharacter.Text()));
}

bool PositionReader::ReadsAsReference() {
    Position scratch;
    PositionReader reader(text_, options_, scratch);
    reader.tokens_ = tokens_;
    return reader.ReadGridReference();
}

Refusal PositionReader::ReadBefore(const Token* next) {
    // Trailing words may be parted from the position by a comma or semicolon.
    const Token* last = next == Begin() ? nullptr : next - 1;
    // Without this cut, the prefix of "51.5, 0.1, Here" would keep its second comma and be
    // refused, and the word would not count as trailing.
    const bool parted =
        last != nullptr && (last->kind == TokenKind::Comma || last->kind == TokenKind::Semicolon);
    const std::size_t end = parted ? last->from : next == End() ? tokens_.stop_at : next->from;
    PositionReader before(text_.substr(0, end), options_, out_);
    // Copied out before Clear wipes it; an empty refusal tells the caller that the prefix is a
    // position.
    const Refusal why = before.Read() ? Refusal() : out_.refusal;
    Clear(out_);
    return why;
}

bool PositionReader::RefuseWord(const Token& word, const Refusal& otherwise) {
    return Refuse(ReadBefore(&word).Empty() ? reason::kTrailingWords : otherwise);
}

}  // namespace detail

void ReadPosition(std::string_view text, const ReadOptions& options, Position& out) {
    detail::Clear(out);
    detail::PositionReader reader(detail::Trimmed(text), options, out);
    if (!reader.Read()) {
        detail::ClearFields(out);  // the refusal stays
    }
}

}  // namespace position
