// The SHA-256 compression function by the x86 SHA extensions: sha256rnds2
// does two rounds on the state held as ABEF and CDGH, sha256msg1 and
// sha256msg2 the two halves of the message schedule, four words at a time.
#include "ostn15/sha256.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace ostn15::detail {

__attribute__((target("sha,sse4.1,ssse3"))) void CompressShaInstructions(Sha256::State& state,
                                                                         const std::uint8_t* blocks,
                                                                         std::size_t count) {
    // Big-endian words of the message, four to a vector.
    const __m128i byte_order = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    const auto* rounds = reinterpret_cast<const __m128i*>(kRoundConstants);

    // DCBA and HGFE into ABEF and CDGH.
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xb1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1b);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xf0);

    for (std::size_t block = 0; block < count; ++block) {
        const auto* data = reinterpret_cast<const __m128i*>(blocks + 64 * block);
        const __m128i abef_before = abef;
        const __m128i cdgh_before = cdgh;
        __m128i w[16];  // the schedule, four words a group
        for (int i = 0; i < 16; ++i) {
            if (i < 4) {
                w[i] = _mm_shuffle_epi8(_mm_loadu_si128(data + i), byte_order);
            } else {
                // w[t] = s1(w[t-2]) + w[t-7] + s0(w[t-15]) + w[t-16]
                const __m128i part = _mm_add_epi32(_mm_sha256msg1_epu32(w[i - 4], w[i - 3]),
                                                   _mm_alignr_epi8(w[i - 1], w[i - 2], 4));
                w[i] = _mm_sha256msg2_epu32(part, w[i - 1]);
            }
            __m128i message = _mm_add_epi32(w[i], _mm_load_si128(rounds + i));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            message = _mm_shuffle_epi32(message, 0x0e);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abef_before);
        cdgh = _mm_add_epi32(cdgh, cdgh_before);
    }

    // ABEF and CDGH back into DCBA and HGFE.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);
    dcba = _mm_blend_epi16(feba, dchg, 0xf0);
    hgfe = _mm_alignr_epi8(dchg, feba, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), dcba);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), hgfe);
}

}  // namespace ostn15::detail

#else

namespace ostn15::detail {

// Never called where the processor has no such instructions.
void CompressShaInstructions(Sha256::State& state, const std::uint8_t* blocks, std::size_t count) {
    CompressPortable(state, blocks, count);
}

}  // namespace ostn15::detail

#endif
