// Any bytes as the inside of a JSON string.
#include "escaping/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds byte strings to AppendJsonText and compares the whole output. The output starts as
// "kept:", so a case also fails if the function overwrites its target instead of appending.
std::string Json(std::string_view bytes) {
    std::string out = "kept:";
    escaping::AppendJsonText(bytes, out);
    return out;
}

TEST(AppendJsonText, EscapesReplacesOrKeepsEveryByte) {
    using namespace std::string_literals;
    // Pairs of std::string, and the s suffix, carry the NUL in "\0x"s, where a plain literal would
    // end. Bytes of malformed UTF-8 become one U+FFFD each.
    const std::pair<std::string, std::string> cases[] = {
        {"51.5074, -0.1278", "kept:51.5074, -0.1278"},
        {"a\"b\\c/d", "kept:a\\\"b\\\\c/d"},
        {"a\tb\nc\rd\be\ff", "kept:a\\tb\\nc\\rd\\be\\ff"},
        {"\0x"s, "kept:\\u0000x"},
        {"\x01\x1b\x1f\x7f", "kept:\\u0001\\u001b\\u001f\\u007f"},
        {"51°30′26″ é € \U0001F600 \ufffe", "kept:51°30′26″ é € \U0001F600 \ufffe"},
        {"\xff"
         "a",
         "kept:\ufffd"
         "a"},
        {"\xe2\x82", "kept:\ufffd\ufffd"},            // a sequence cut short
        {"\xc0\xaf", "kept:\ufffd\ufffd"},            // overlong
        {"\xed\xa0\x80", "kept:\ufffd\ufffd\ufffd"},  // a surrogate
        {"\x80", "kept:\ufffd"},
    };
    for (const auto& [bytes, json] : cases) {
        EXPECT_EQ(Json(bytes), json) << bytes;
    }
}

}  // namespace
