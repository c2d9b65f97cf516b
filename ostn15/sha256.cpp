/*
 * Hashes a byte stream in 64-byte blocks: Update cuts its input into blocks, Compress mixes them
 * into the eight words of state_, and Finish pads the tail and writes those words out as the
 * digest, which HexOf turns into text. The constructor chooses portable or instruction-based
 * compression once for the object's life; both take the same state layout. Between calls block_
 * keeps the filled_ bytes of an unfinished block, and filled_ stays below 64.
 */
#include "ostn15/sha256.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace ostn15 {
namespace detail {

// The first 32 bits of the fractional parts of the cube roots of the first
// 64 primes.
alignas(16) const std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
}  // namespace detail

namespace {

using detail::kRoundConstants;

// n must be from 1 to 31: a shift by 32 bits is undefined.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

void CompressBlock(Sha256::State& state, const std::uint8_t* block) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        // Words are big-endian whatever the processor: bytes 61 62 63 80 give 0x61626380. Each
        // byte is widened first, since shifting a promoted int by 24 could reach its sign bit.
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
        const std::uint32_t s0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        // The order matters: each variable takes its neighbour's old value before that neighbour
        // is overwritten, and e needs d before d becomes c.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding to the state from before the block, rather than replacing it, chains this block to
    // the earlier ones.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// SSSE3 and SSE4.1 (byte shuffles and blends) and the SHA extensions.
bool ProcessorHasShaInstructions() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0) {
        return false;
    }
    const bool ssse3 = (c & bit_SSSE3) != 0;
    const bool sse41 = (c & bit_SSE4_1) != 0;
    // This call overwrites c, so the two flags from leaf 1 are taken before it.
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) {
        return false;
    }
    return ssse3 && sse41 && (b & bit_SHA) != 0;
#else
    return false;
#endif
}

}  // namespace

namespace detail {

void CompressPortable(Sha256::State& state, const std::uint8_t* blocks, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        CompressBlock(state, blocks + 64 * i);
    }
}

}  // namespace detail

bool Sha256::HasShaInstructions() {
    static const bool has = ProcessorHasShaInstructions();
    return has;
}

Sha256::Sha256(Engine engine)
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19},
      instructions_(engine == Engine::kFastest && HasShaInstructions()) {}

void Sha256::Compress(const std::uint8_t* blocks, std::size_t count) {
    // instructions_ is true only if HasShaInstructions() was, which is what
    // CompressShaInstructions requires.
    if (instructions_) {
        detail::CompressShaInstructions(state_, blocks, count);
    } else {
        detail::CompressPortable(state_, blocks, count);
    }
}

void Sha256::Update(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    total_bytes_ += size;
    while (size > 0) {
        // Whole blocks are compressed straight from the caller's memory, but only with block_
        // empty, or bytes would be hashed out of order. After 100 bytes 36 wait in block_; 30 more
        // complete it with 28 and leave 2.
        if (filled_ == 0 && size >= block_.size()) {
            const std::size_t whole = size / block_.size();
            Compress(bytes, whole);
            bytes += whole * block_.size();
            size -= whole * block_.size();
            continue;
        }
        const std::size_t take = std::min(size, block_.size() - filled_);
        std::memcpy(block_.data() + filled_, bytes, take);
        filled_ += take;
        bytes += take;
        size -= take;
        if (filled_ == block_.size()) {
            Compress(block_.data(), 1);
            filled_ = 0;
        }
    }
}

// The bit count is taken before padding because Update adds the padding to total_bytes_ too.
Sha256::Digest Sha256::Finish() {
    // Padding: a one bit, zeros up to 56 bytes into a block, then the
    // message length in bits, big-endian.
    const std::uint64_t bits = total_bytes_ * 8;
    const std::uint8_t one = 0x80;
    Update(&one, 1);
    const std::uint8_t zero = 0;
    // A 3-byte message gets 52 zeros here. After 60 bytes the marker makes 61, so 3 zeros close
    // that block and 56 more open another.
    while (filled_ != 56) {
        Update(&zero, 1);
    }
    std::uint8_t length[8];
    for (int i = 0; i < 8; ++i) {
        length[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    }
    // These 8 bytes bring filled_ from 56 to 64, so Update compresses the last block and state_ is
    // final.
    Update(length, sizeof length);
    Digest digest;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 4; ++j) {
            digest[4 * i + j] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * j));
        }
    }
    return digest;
}

std::string HexOf(const Sha256::Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) {
        // High half first, with leading zeros kept: byte 0x0a becomes "0a".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

}  // namespace ostn15
