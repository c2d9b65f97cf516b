// Fuzz target: any bytes as a JSON string's inside and as XML character data.
// Each escaped text must be well-formed UTF-8; the JSON one must hold no raw
// control character, quote or lone backslash and read back, escapes undone,
// as the bytes with each malformed one U+FFFD; the XML one must hold only
// characters that XML 1.0 allows, no raw markup character, and read back,
// references undone, as the bytes with the same replacements, the control
// characters but tab, line feed and carriage return as their pictures.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "escaping/json_text.h"
#include "escaping/xml_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "escaped text: %s\n  input:", what);
    for (const unsigned char c : input.substr(0, 200)) {
        std::fprintf(stderr, " %02x", c);
    }
    std::fputc('\n', stderr);
    std::abort();
}

void AppendUtf8(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of the well-formed UTF-8 sequence (RFC 3629: shortest form,
// no surrogates, at most U+10FFFF) at `at`, and its length; length 0 where
// none starts there.
std::uint32_t Decode(std::string_view text, std::size_t at, std::size_t& length) {
    length = 0;
    const auto b0 = static_cast<unsigned char>(text[at]);
    std::size_t n = 0;
    std::uint32_t cp = 0, least = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, cp = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, cp = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, cp = b0 & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + n > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    length = n;
    return cp;
}

// The code points of the bytes, each byte that starts no well-formed
// sequence as U+FFFD.
template <typename Each>
void ForEachCharacter(std::string_view bytes, Each each) {
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = 0;
        const std::uint32_t cp = Decode(bytes, i, length);
        each(length == 0 ? 0xFFFD : cp);
        i += length == 0 ? 1 : length;
    }
}

bool WellFormed(std::string_view text) {
    bool ok = true;
    for (std::size_t i = 0; i < text.size() && ok;) {
        std::size_t length = 0;
        Decode(text, i, length);
        ok = length > 0;
        i += length;
    }
    return ok;
}

unsigned Hex(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
}

// The inside of a JSON string read back; false at anything JSON refuses.
bool ReadJson(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '"' || c == 0x7F) {
            return false;  // raw (DEL is allowed in JSON, but this escaper escapes it)
        }
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (i + 4 >= text.size()) {
                    return false;
                }
                unsigned cp = 0;
                for (std::size_t k = 1; k <= 4; ++k) {
                    const unsigned h = Hex(text[i + k]);
                    if (h > 15) {
                        return false;
                    }
                    cp = cp * 16 + h;
                }
                if (cp >= 0xD800 && cp <= 0xDFFF) {
                    return false;  // this escaper writes no surrogates
                }
                AppendUtf8(cp, out);
                i += 4;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

bool IsXmlChar(std::uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// XML character data (or an attribute's value) read back; false at anything
// that is not well-formed there.
bool ReadXml(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const std::uint32_t cp = Decode(text, i, length);
        if (length == 0 || !IsXmlChar(cp) || cp == '<' || cp == '>' || cp == '"' || cp == '\'') {
            return false;
        }
        if (cp != '&') {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") {
            out += name == "amp"    ? '&'
                   : name == "lt"   ? '<'
                   : name == "gt"   ? '>'
                   : name == "quot" ? '"'
                                    : '\'';
        } else if (name == "#9" || name == "#10" || name == "#13") {
            out += name == "#9" ? '\t' : name == "#10" ? '\n' : '\r';
        } else {
            return false;  // no other reference is written
        }
        i = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string json_expected, xml_expected;
    ForEachCharacter(bytes, [&](std::uint32_t cp) {
        AppendUtf8(cp, json_expected);
        if (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') {
            cp = 0x2400 + cp;  // the control's picture
        } else if (cp == 0x7F) {
            cp = 0x2421;
        } else if (cp == 0xFFFE || cp == 0xFFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(cp, xml_expected);
    });

    std::string json = "kept";
    escaping::AppendJsonText(bytes, json);
    std::string read;
    if (json.substr(0, 4) != "kept" || !WellFormed(json)) {
        Fail("the JSON text is no well-formed UTF-8 after what it was appended to", bytes);
    }
    if (!ReadJson(std::string_view(json).substr(4), read)) {
        Fail("the JSON text is no JSON string's inside", bytes);
    }
    if (read != json_expected) {
        Fail("the JSON text reads back as another text", bytes);
    }

    std::string xml;
    escaping::AppendXmlText(bytes, xml);
    read.clear();
    if (!ReadXml(xml, read)) {
        Fail("the XML text is not well-formed character data", bytes);
    }
    if (read != xml_expected) {
        Fail("the XML text reads back as another text", bytes);
    }
    return 0;
}
