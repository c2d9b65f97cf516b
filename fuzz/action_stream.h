#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "grids/grid_table.h"
#include "grids/transformation.h"
#include "window/field_catalogue.h"

// The byte form of a sequence of user actions on the converter window, read
// by the model fuzz target and written by the seed maker. Every byte string
// decodes to some sequence, so the fuzzer never wastes an input.
//
//   op % 4 == 0  edit:  field byte, length (1 byte below 0x80, else 2 bytes
//                       big-endian with the top bit cleared), the text bytes;
//                       with bit 2 of op set (op 4, 12, ...) a paste instead:
//                       the same, then two bytes, the start and length of
//                       the selection it replaces
//   op % 4 == 1  pick:  one byte: bit 0 picker (N_S, E_W), (byte >> 1) % 4 - 1
//                       the index, so -1 and 2 are tried as well
//   op % 4 == 2  About; with bit 2 of op set (op 6, 14, 22, ...) the choice
//                of a transformation instead: (op >> 3) % 3 the Helmert
//                shift, OSTN15 or the polynomial
//   op % 4 == 3  a fresh window (start-up runs again); with bit 2 of op set
//                (op 7, 15, 23, ...) the choice of a grid instead:
//                (op >> 3) % 3 the National Grid, the Irish Grid or ITM
namespace fuzz {

inline constexpr window::Field kEditableFields[] = {
    window::Field::LaDeg,    window::Field::LaMin,  window::Field::LaSec,  window::Field::LoDeg,
    window::Field::LoMin,    window::Field::LoSec,  window::Field::Lat,    window::Field::Lon,
    window::Field::NGRletin, window::Field::NGRein, window::Field::NGRnin, window::Field::Text5,
    window::Field::Text6,
};
inline constexpr std::size_t kEditableCount = std::size(kEditableFields);
// Longest text one edit carries.
inline constexpr std::size_t kMaxEditBytes = 4096;

enum class ActionKind { Edit, Paste, Pick, About, Transform, Grid, New };

inline constexpr grids::Transformation kTransformations[] = {grids::Transformation::Helmert,
                                                             grids::Transformation::Ostn15,
                                                             grids::Transformation::Polynomial};

struct Action {
    ActionKind kind = ActionKind::New;
    window::Field field = window::Field::LaDeg;  // edited field or picker
    int index = 0;                               // picked entry
    grids::Transformation transformation = grids::Transformation::Helmert;  // chosen
    const grids::Grid* grid = &grids::kNationalGrid;                        // chosen
    std::string_view text;                                                  // edited or pasted text
    int selection_start = 0;  // pasted over, in characters
    int selection_length = 0;
};

class ActionReader {
  public:
    ActionReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::optional<Action> Next() {
        if (pos_ >= size_) {
            return std::nullopt;
        }
        Action a;
        const std::uint8_t op = Byte();
        switch (op % 4) {
            case 0: {
                a.kind = (op & 4) ? ActionKind::Paste : ActionKind::Edit;
                a.field = kEditableFields[Byte() % kEditableCount];
                std::size_t length = Byte();
                if (length >= 0x80) {
                    length = ((length & 0x7F) << 8) | Byte();
                }
                length = std::min({length, kMaxEditBytes, size_ - pos_});
                a.text = {reinterpret_cast<const char*>(data_ + pos_), length};
                pos_ += length;
                if (a.kind == ActionKind::Paste) {
                    a.selection_start = Byte();
                    a.selection_length = Byte();
                }
                break;
            }
            case 1: {
                a.kind = ActionKind::Pick;
                const std::uint8_t b = Byte();
                a.field = (b & 1) ? window::Field::E_W : window::Field::N_S;
                a.index = (b >> 1) % 4 - 1;
                break;
            }
            case 2:
                a.kind = (op & 4) ? ActionKind::Transform : ActionKind::About;
                a.transformation = kTransformations[(op >> 3) % 3];
                break;
            default:
                a.kind = (op & 4) ? ActionKind::Grid : ActionKind::New;
                a.grid = grids::kWindowGrids[(op >> 3) % grids::kWindowGrids.size()];
                break;
        }
        return a;
    }

  private:
    // A missing byte at the end of the input reads as 0.
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The writing side, for seeds.
inline void AppendEdit(std::string& out, window::Field f, std::string_view text, char op = 0) {
    std::size_t slot = 0;
    while (slot < kEditableCount && kEditableFields[slot] != f) {
        ++slot;
    }
    out += op;
    out += static_cast<char>(slot);
    const std::size_t length = std::min(text.size(), kMaxEditBytes);
    if (length < 0x80) {
        out += static_cast<char>(length);
    } else {
        out += static_cast<char>(0x80 | (length >> 8));
        out += static_cast<char>(length & 0xFF);
    }
    out.append(text.substr(0, length));
}

// A paste over the whole text of the field (a selection from 0 as long as
// any text the seeds hold).
inline void AppendPaste(std::string& out, window::Field f, std::string_view text) {
    AppendEdit(out, f, text, 4);
    out += static_cast<char>(0);
    out += static_cast<char>(0xFF);
}

inline void AppendPick(std::string& out, window::Field picker, int index) {
    out += static_cast<char>(1);
    out += static_cast<char>(((index + 1) << 1) | (picker == window::Field::E_W ? 1 : 0));
}

inline void AppendAbout(std::string& out) {
    out += static_cast<char>(2);
}
inline void AppendTransform(std::string& out, grids::Transformation t) {
    out += static_cast<char>(t == grids::Transformation::Ostn15       ? 14
                             : t == grids::Transformation::Polynomial ? 22
                                                                      : 6);
}
inline void AppendGrid(std::string& out, const grids::Grid& grid) {
    out += static_cast<char>(7 + 8 * grids::IndexOf(grid));
}
inline void AppendNew(std::string& out) {
    out += static_cast<char>(3);
}

}  // namespace fuzz
