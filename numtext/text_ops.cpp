#include "numtext/text_ops.h"

#include <algorithm>
#include <vector>

namespace numtext {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the character starting at byte i; a byte that does not
// start a well-formed sequence is a character of one byte.
std::size_t CharBytes(std::string_view t, std::size_t i) {
    const auto c = static_cast<unsigned char>(t[i]);
    std::size_t len = 1;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
    }
    if (len == 1 || i + len > t.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(t[i + k]))) {
            return 1;
        }
    }
    const auto c1 = static_cast<unsigned char>(t[i + 1]);
    // Overlong forms, surrogates and code points above U+10FFFF are not
    // well formed.
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
        (c == 0xF4 && c1 > 0x8F)) {
        return 1;
    }
    return len;
}

// Byte offsets at which each character starts, followed by the text's size.
std::vector<std::size_t> CharStarts(std::string_view t) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < t.size(); i += CharBytes(t, i)) {
        starts.push_back(i);
    }
    starts.push_back(t.size());
    return starts;
}

}  // namespace

int TextLength(std::string_view t) {
    int count = 0;
    for (std::size_t i = 0; i < t.size(); i += CharBytes(t, i)) {
        ++count;
    }
    return count;
}

std::string MidChars(std::string_view t, int s, int n) {
    const auto starts = CharStarts(t);
    const int length = static_cast<int>(starts.size()) - 1;
    const int first = std::max(s, 1) - 1;
    if (n <= 0 || first >= length) {
        return {};
    }
    const int last = std::min(length, first + n);
    return std::string(t.substr(starts[first], starts[last] - starts[first]));
}

std::string LeftChars(std::string_view t, int n) { return MidChars(t, 1, n); }

std::string RightChars(std::string_view t, int n) {
    const int length = TextLength(t);
    if (n >= length) {
        return std::string(t);
    }
    return MidChars(t, length - n + 1, n);
}

int FindText(int s, std::string_view t, std::string_view u) {
    const auto starts = CharStarts(t);
    const int length = static_cast<int>(starts.size()) - 1;
    const int first = std::max(s, 1);
    if (u.empty()) {
        return first <= length + 1 ? first : 0;
    }
    for (int pos = first; pos <= length; ++pos) {
        // The match must also end where a character ends, so that a stray
        // lead byte does not match the first byte of a well-formed character.
        if (t.substr(starts[pos - 1]).starts_with(u) &&
            std::binary_search(starts.begin(), starts.end(), starts[pos - 1] + u.size())) {
            return pos;
        }
    }
    return 0;
}

std::string UpperText(std::string_view t) {
    std::string upper(t);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

int CharCode(std::string_view t) {
    if (t.empty()) {
        return 0;
    }
    const auto c = static_cast<unsigned char>(t[0]);
    const std::size_t len = CharBytes(t, 0);
    if (len == 1) {
        return c;
    }
    // A multi-byte character: its code point, always above 127.
    int code = c & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        code = (code << 6) | (static_cast<unsigned char>(t[k]) & 0x3F);
    }
    return code;
}

}  // namespace numtext
