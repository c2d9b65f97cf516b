// A grid reference: two letters (the National Grid's) or one (the Irish
// Grid's), then one unbroken run of an even 2 to 10 figures, or two groups
// of the same number of figures, 1 to 5, each after blanks.
#include <cstddef>

#include "position/position_reader.h"
#include "position/reasons.h"

namespace position::detail {
namespace {

constexpr std::size_t kMaxGroupFigures = 5;
constexpr std::size_t kMaxRunFigures = 10;

}  // namespace

bool PositionReader::ReadGridReference() {
    const Token* groups[2] = {};
    std::size_t count = 0;
    for (const Token* t = Begin() + 1; t != End(); ++t) {
        switch (t->kind) {
            case TokenKind::Number:
                if (t->sign != 0) {
                    return Refuse(reason::kSignedFigures);
                }
                if (t->point) {
                    return Refuse(reason::kDecimalFigures);
                }
                if (count < 2) {
                    groups[count] = t;
                }
                ++count;
                break;
            case TokenKind::Letters:
                return RefuseWord(*t, reason::kLettersAmongFigures);
            case TokenKind::Comma:
            case TokenKind::Semicolon:
                if (t + 1 != End() && (t + 1)->kind == TokenKind::Letters) {
                    return RefuseWord(*(t + 1), reason::kLettersAmongFigures);  // TQ 1 2, Here
                }
                return Refuse(reason::kSeparatorInReference);
            default:
                return Refuse(reason::kPlaceSignInReference);
        }
    }
    if (count == 0) {
        return Refuse(reason::kNoFigures);
    }
    if (count > 2) {
        return Refuse(count == 3 ? reason::kThreeGroups : reason::kManyGroups);
    }
    if (count == 1) {
        const Token& run = *groups[0];
        if (run.digits > kMaxRunFigures) {
            return Refuse(reason::kLongRun);
        }
        if (run.digits % 2 != 0) {
            return Refuse(reason::kOddRun);
        }
        AppendNumber(text_, run, out_.east);
        out_.north.assign(out_.east, run.digits / 2);
        out_.east.resize(run.digits / 2);
    } else {
        // A number touching another starts with a sign or a point, so only
        // the first group can touch what stands before it: the letters.
        if (!groups[0]->blank_before) {
            return Refuse(reason::kGroupTouchingLetters);
        }
        if (groups[0]->digits > kMaxGroupFigures || groups[1]->digits > kMaxGroupFigures) {
            return Refuse(reason::kLongGroup);
        }
        if (groups[0]->digits != groups[1]->digits) {
            return Refuse(reason::kUnequalGroups);
        }
        AppendNumber(text_, *groups[0], out_.east);
        AppendNumber(text_, *groups[1], out_.north);
    }
    const std::uint8_t letters = Begin()->letter_count;
    out_.letters.assign(Begin()->letter.data(), letters);
    out_.form = letters == 1 ? Form::IrishGridReference : Form::GridReference;
    return true;
}

}  // namespace position::detail
