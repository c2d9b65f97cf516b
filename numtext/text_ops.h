#pragma once

#include <string>
#include <string_view>

// Text operations on UTF-8 field texts. Positions and counts are in
// characters (Unicode code points), counted from 1. A byte that is not part
// of a well-formed UTF-8 sequence counts as one character of its own, so any
// byte string typed into a field is handled.
namespace numtext {

int TextLength(std::string_view t);
// Length in bytes of the character that starts at byte i (below t.size()):
// that of its well-formed UTF-8 sequence, else 1, a byte of its own.
std::size_t CharBytes(std::string_view t, std::size_t i);
std::string LeftChars(std::string_view t, int n);
std::string RightChars(std::string_view t, int n);
// n characters from position s; a start below 1 counts as 1.
std::string MidChars(std::string_view t, int s, int n);
// Position of the first occurrence of u in t at or after position s; 0 when
// absent; s when u is empty.
int FindText(int s, std::string_view t, std::string_view u);
// Only "a" to "z" become capitals; everything else stays as it is.
std::string UpperText(std::string_view t);
inline char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// The words of a text, one blank between them and none at either end:
// "SU  51234  23456" as "SU 51234 23456". Blanks and tabs part words.
void AppendWords(std::string& out, std::string_view text);
// Code of the first character: an ASCII character gives its code, any other
// character its code point and a stray byte its byte value, both above 127,
// so only "A" to "Z" have codes from 65 to 90. The empty text gives 0.
int CharCode(std::string_view t);

}  // namespace numtext
