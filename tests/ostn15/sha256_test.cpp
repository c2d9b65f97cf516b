// SHA-256 against the standard test vectors, fed whole and in pieces, by the
// portable code and by the processor's SHA instructions where it has them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "ostn15/sha256.h"

namespace {

using Engine = ostn15::Sha256::Engine;

std::string Sha256Hex(const std::string& message, std::size_t piece,
                      Engine engine = Engine::kFastest) {
    ostn15::Sha256 sha(engine);
    for (std::size_t at = 0; at < message.size(); at += piece) {
        sha.Update(message.data() + at, std::min(piece, message.size() - at));
    }
    return ostn15::HexOf(sha.Finish());
}

struct Vector {
    std::string message;
    const char* digest;
};

TEST(Sha256, StandardVectors) {
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnop"
         "qrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Engine engine : {Engine::kPortable, Engine::kFastest}) {
        for (const Vector& v : vectors) {
            SCOPED_TRACE(v.message.substr(0, 20));
            EXPECT_EQ(Sha256Hex(v.message, v.message.size() + 1, engine), v.digest);
            // Pieces that straddle the 64-byte blocks and the padding.
            for (std::size_t piece : {1, 3, 55, 63, 64, 65, 4096}) {
                EXPECT_EQ(Sha256Hex(v.message, piece, engine), v.digest) << piece;
            }
        }
    }
}

// Both engines agree on every length up to a few blocks and on a long
// stream of arbitrary bytes fed in uneven pieces (many whole blocks a call).
TEST(Sha256, EnginesAgree) {
    if (!ostn15::Sha256::HasShaInstructions()) {
        GTEST_SKIP() << "this processor has no SHA instructions";
    }
    std::mt19937 random(20261224);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    for (std::size_t length = 0; length <= 300; ++length) {
        const std::string message = bytes.substr(0, length);
        ASSERT_EQ(Sha256Hex(message, 17, Engine::kFastest),
                  Sha256Hex(message, 17, Engine::kPortable))
            << length;
    }
    for (std::size_t piece : {1000, 4096, 65536 + 5}) {
        EXPECT_EQ(Sha256Hex(bytes, piece, Engine::kFastest),
                  Sha256Hex(bytes, piece, Engine::kPortable))
            << piece;
    }
}

// Around the length where the padding spills into a second block.
TEST(Sha256, PaddingBoundaries) {
    const std::pair<std::size_t, const char*> lengths[] = {
        {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const Engine engine : {Engine::kPortable, Engine::kFastest}) {
        for (const auto& [length, digest] : lengths) {
            EXPECT_EQ(Sha256Hex(std::string(length, 'a'), 7, engine), digest) << length;
        }
    }
}

}  // namespace
