#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// SHA-256 (FIPS 180-4) of a byte stream, fed in pieces of any size. The grid
// files are checked against the digests the program was built with.
namespace ostn15 {

class Sha256 {
  public:
    using Digest = std::array<std::uint8_t, 32>;
    using State = std::array<std::uint32_t, 8>;

    enum class Engine {
        kPortable,  // plain C++ on every processor
        kFastest,   // the processor's SHA instructions where it has them, else kPortable
    };

    explicit Sha256(Engine engine = Engine::kFastest);
    void Update(const void* data, std::size_t size);
    // The digest of everything fed so far; the object is spent afterwards.
    Digest Finish();

    // Whether kFastest uses the processor's SHA instructions here.
    static bool HasShaInstructions();

  private:
    void Compress(const std::uint8_t* blocks, std::size_t count);

    State state_;
    bool instructions_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t filled_ = 0;
    std::uint64_t total_bytes_ = 0;
};

// Lower-case hexadecimal, 64 characters.
std::string HexOf(const Sha256::Digest& digest);

namespace detail {
extern const std::uint32_t kRoundConstants[64];
// The compression function over `count` whole 64-byte blocks.
void CompressPortable(Sha256::State& state, const std::uint8_t* blocks, std::size_t count);
// The same by the x86 SHA extensions; only where HasShaInstructions().
void CompressShaInstructions(Sha256::State& state, const std::uint8_t* blocks, std::size_t count);
}  // namespace detail

}  // namespace ostn15
