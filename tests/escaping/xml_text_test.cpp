// Any bytes as XML character data.
#include <gtest/gtest.h>

#include <string>

#include "escaping/xml_text.h"

namespace {

// Feeds byte strings to AppendXmlText and compares the whole output, whose initial "kept:" must
// survive in front of the appended text.
std::string Xml(std::string_view bytes) {
    std::string out = "kept:";
    escaping::AppendXmlText(bytes, out);
    return out;
}

TEST(AppendXmlText, EscapesReplacesOrKeepsEveryByte) {
    using namespace std::string_literals;
    // Tab, line feed and carriage return become numeric references. Other control characters
    // become visible symbols at U+2400 plus their code, so 0x1b gives U+241B, while 0x7f gives
    // U+2421. Malformed UTF-8 costs one U+FFFD per byte, four for "\xf4\x90\x80\x80", but a
    // well-formed non-character costs one for its whole sequence: six bytes give two.
    const std::pair<std::string, std::string> cases[] = {
        {"51.5074, -0.1278", "kept:51.5074, -0.1278"},
        {"a&b<c>\"d'e", "kept:a&amp;b&lt;c&gt;&quot;d&apos;e"},
        {"a\tb\nc\rd", "kept:a&#9;b&#10;c&#13;d"},
        {"\0x"s, "kept:\u2400x"},
        {"\x01\x1b\x1f", "kept:\u2401\u241b\u241f"},
        {"\x7f", "kept:\u2421"},
        {"51°30′26″ é € \U0001F600", "kept:51°30′26″ é € \U0001F600"},
        {"\xc2\x85", "kept:\xc2\x85"},  // NEL: allowed, kept
        {"\xff"
         "a",
         "kept:\ufffd"
         "a"},                                                  // a byte that starts nothing
        {"\xe2\x82", "kept:\ufffd\ufffd"},                      // a sequence cut short
        {"\xc0\xaf", "kept:\ufffd\ufffd"},                      // overlong
        {"\xed\xa0\x80", "kept:\ufffd\ufffd\ufffd"},            // a surrogate
        {"\xf4\x90\x80\x80", "kept:\ufffd\ufffd\ufffd\ufffd"},  // beyond U+10FFFF
        {"\xef\xbf\xbe\xef\xbf\xbf", "kept:\ufffd\ufffd"},      // non-characters
        {"\x80\x80", "kept:\ufffd\ufffd"},                      // stray continuations
    };
    for (const auto& [bytes, xml] : cases) {
        EXPECT_EQ(Xml(bytes), xml) << bytes;
    }
}

}  // namespace
