#include "numtext/text_ops.h"

#include <algorithm>

namespace numtext {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Field texts are nearly always plain ASCII, where every byte is a character
// and positions are byte offsets; only other texts need the UTF-8 walk.
bool IsAscii(std::string_view t) {
    return std::all_of(t.begin(), t.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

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

namespace {

int Utf8Length(std::string_view t) {
    int count = 0;
    for (std::size_t i = 0; i < t.size(); i += CharBytes(t, i)) {
        ++count;
    }
    return count;
}

// Byte offset of the character `chars` characters after the one starting at
// byte i, or the text's size when the text ends sooner.
std::size_t SkipChars(std::string_view t, std::size_t i, int chars) {
    for (; chars > 0 && i < t.size(); --chars) {
        i += CharBytes(t, i);
    }
    return i;
}

// True when a character starts at byte `end`, or the text ends there, on the
// walk from the character start i.
bool IsCharBoundary(std::string_view t, std::size_t i, std::size_t end) {
    while (i < end) {
        i += CharBytes(t, i);
    }
    return i == end;
}

int Utf8Find(int first, std::string_view t, std::string_view u) {
    std::size_t i = SkipChars(t, 0, first - 1);
    for (int pos = first; i < t.size(); ++pos, i += CharBytes(t, i)) {
        // The match must also end where a character ends, so that a stray
        // lead byte does not match the first byte of a well-formed character.
        if (t.substr(i).starts_with(u) && IsCharBoundary(t, i, i + u.size())) {
            return pos;
        }
    }
    return 0;
}

}  // namespace

int TextLength(std::string_view t) {
    return IsAscii(t) ? static_cast<int>(t.size()) : Utf8Length(t);
}

std::string MidChars(std::string_view t, int s, int n) {
    const int first = std::max(s, 1) - 1;
    if (n <= 0) {
        return {};
    }
    if (IsAscii(t)) {
        if (static_cast<std::size_t>(first) >= t.size()) {
            return {};
        }
        return std::string(t.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(n)));
    }
    const std::size_t begin = SkipChars(t, 0, first);
    const std::size_t end = SkipChars(t, begin, n);
    return std::string(t.substr(begin, end - begin));
}

std::string LeftChars(std::string_view t, int n) {
    return MidChars(t, 1, n);
}

std::string RightChars(std::string_view t, int n) {
    if (IsAscii(t)) {
        const std::size_t count = n <= 0 ? 0 : std::min(t.size(), static_cast<std::size_t>(n));
        return std::string(t.substr(t.size() - count));
    }
    const int length = Utf8Length(t);
    if (n >= length) {
        return std::string(t);
    }
    return MidChars(t, length - n + 1, n);
}

int FindText(int s, std::string_view t, std::string_view u) {
    const int first = std::max(s, 1);
    if (u.empty()) {
        return first <= TextLength(t) + 1 ? first : 0;
    }
    if (IsAscii(t)) {
        // A non-ASCII u cannot match inside an ASCII t, so a byte search is
        // exact.
        const std::size_t at = t.find(u, static_cast<std::size_t>(first - 1));
        return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
    }
    return Utf8Find(first, t, u);
}

std::string UpperText(std::string_view t) {
    std::string upper(t);
    for (char& c : upper) {
        c = UpperAscii(c);
    }
    return upper;
}

void AppendWords(std::string& out, std::string_view text) {
    constexpr std::size_t npos = std::string_view::npos;
    // A text without tabs is parted by the blank alone, which is found fast.
    const bool tabs = text.find('\t') != npos;
    const auto word_at = [&](std::size_t from) {
        return tabs ? text.find_first_not_of(" \t", from) : text.find_first_not_of(' ', from);
    };
    const auto blank_at = [&](std::size_t from) {
        const std::size_t at = tabs ? text.find_first_of(" \t", from) : text.find(' ', from);
        return at == npos ? text.size() : at;
    };
    std::size_t begin = word_at(0);
    while (begin != npos) {
        const std::size_t end = blank_at(begin);
        out.append(text.data() + begin, end - begin);
        begin = word_at(end);
        if (begin != npos) {
            out.push_back(' ');
        }
    }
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
