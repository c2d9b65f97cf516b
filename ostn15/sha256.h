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

    Sha256();
    void Update(const void* data, std::size_t size);
    // The digest of everything fed so far; the object is spent afterwards.
    Digest Finish();

  private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t filled_ = 0;
    std::uint64_t total_bytes_ = 0;
};

// Lower-case hexadecimal, 64 characters.
std::string HexOf(const Sha256::Digest& digest);

}  // namespace ostn15
