// Any bytes as text that a terminal shows without acting on it.
#include <gtest/gtest.h>

#include <string>

#include "escaping/terminal_text.h"

namespace {

std::string Shown(std::string_view bytes) {
    std::string out = "kept:";
    escaping::AppendTerminalText(bytes, out);
    return out;
}

TEST(AppendTerminalText, ShowsControlsAsTheirPicturesAndKeepsTheRest) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"51.5074, -0.1278 \"&<'>\\", "kept:51.5074, -0.1278 \"&<'>\\"},
        {"\0"s, "kept:\u2400"},
        {"\x1b]0;title\x07\x1b[2J", "kept:\u241b]0;title\u2407\u241b[2J"},
        {"a\tb\nc\rd", "kept:a\u2409b\u240ac\u240dd"},
        {"\x1f\x7f", "kept:\u241f\u2421"},
        {"51°30′26″ é € \U0001F600 \u2400", "kept:51°30′26″ é € \U0001F600 \u2400"},
        {"\xff"
         "a\xe2\x82",
         "kept:\ufffd"
         "a\ufffd\ufffd"},                            // a byte that starts nothing; cut short
        {"\xc0\xaf\x80", "kept:\ufffd\ufffd\ufffd"},  // overlong; a stray continuation
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(Shown(bytes), shown) << bytes;
    }
}

}  // namespace
