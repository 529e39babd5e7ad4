#pragma once
// exp of four numbers at once that reproduces, bit for bit, the scalar exp
// of the C library on x86-64 processors with AVX2 and FMA: the same
// reduction x = k ln2/128 + r, the same 2^(k/128) table and polynomial, and
// the same fused multiply-adds in the same places.
//
// The seam solution evaluates exp for every gob element in every sweep; the
// library's scalar call is the largest single cost there, and its results
// must not change. The replica is only used after it has been checked
// against the library on the machine that runs it (LibraryExpReplicaUsable).

#include <cstdint>

namespace quarvex {

// 2^(i/128) as a correction ("tail") and the bits of the scale with i << 45
// taken off, for i = 0..127, interleaved.
extern const std::uint64_t kExpTable[256];

// True when the processor has AVX2 and FMA and the replica gives the library's
// exp on a spread of arguments (every branch of the table, both signs, many
// magnitudes). Worked out once; the answer cannot change while the program runs.
bool LibraryExpReplicaUsable();

}  // namespace quarvex

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUARVEX_HAS_EXP_REPLICA 1
#include <immintrin.h>

namespace quarvex {

// The four lanes of x whose exp takes the library's main path: 2^-54 <= |x| <
// 512. Smaller, larger and not-a-number arguments take other paths there,
// which the caller leaves to the library itself.
[[gnu::always_inline, gnu::target("avx2,fma")]] inline bool AllOnMainExpPath(__m256d x)
{
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
    const __m256d inRange = _mm256_and_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(0x1p-54), _CMP_GE_OQ),
                                          _mm256_cmp_pd(magnitude, _mm256_set1_pd(512.0), _CMP_LT_OQ));
    return _mm256_movemask_pd(inRange) == 0xF;
}

// exp of lanes that are all on the main path. Each line is one operation of
// the library's code, in its order; _mm256_fmadd_pd(a, b, c) rounds a b + c once.
[[gnu::always_inline, gnu::target("avx2,fma")]] inline __m256d ExpOnMainPath(__m256d x)
{
    const __m256d shift = _mm256_set1_pd(0x1.8p52);
    __m256d kd = _mm256_fmadd_pd(x, _mm256_set1_pd(0x1.71547652b82fep7), shift);  // x 128/ln2, rounded to integer
    const __m256i ki = _mm256_castpd_si256(kd);
    kd = _mm256_sub_pd(kd, shift);
    __m256d r = _mm256_fmadd_pd(kd, _mm256_set1_pd(-0x1.62e42fefa0000p-8), x);
    r = _mm256_fmadd_pd(kd, _mm256_set1_pd(-0x1.cf79abc9e3b3ap-47), r);
    // The table entries (tail, scale bits) of the four lanes, each pair one load.
    const __m256i index = _mm256_and_si256(ki, _mm256_set1_epi64x(127));
    const __m128i low = _mm256_castsi256_si128(index), high = _mm256_extracti128_si256(index, 1);
    const auto* table = reinterpret_cast<const double*>(kExpTable);
    const __m128d e0 = _mm_loadu_pd(table + 2 * _mm_cvtsi128_si64(low));
    const __m128d e1 = _mm_loadu_pd(table + 2 * _mm_extract_epi64(low, 1));
    const __m128d e2 = _mm_loadu_pd(table + 2 * _mm_cvtsi128_si64(high));
    const __m128d e3 = _mm_loadu_pd(table + 2 * _mm_extract_epi64(high, 1));
    const __m256d tail = _mm256_set_m128d(_mm_unpacklo_pd(e2, e3), _mm_unpacklo_pd(e0, e1));
    const __m256i scaleBits =
        _mm256_add_epi64(_mm256_castpd_si256(_mm256_set_m128d(_mm_unpackhi_pd(e2, e3), _mm_unpackhi_pd(e0, e1))),
                         _mm256_slli_epi64(ki, 45));
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d tailPlusR = _mm256_add_pd(r, tail);
    const __m256d c45 = _mm256_fmadd_pd(r, _mm256_set1_pd(0x1.1111167a4d017p-7), _mm256_set1_pd(0x1.55555cf172b91p-5));
    const __m256d c23 = _mm256_fmadd_pd(r, _mm256_set1_pd(0x1.555555555543cp-3), _mm256_set1_pd(0x1.ffffffffffdbdp-2));
    const __m256d sum = _mm256_fmadd_pd(c23, r2, tailPlusR);
    const __m256d r4 = _mm256_mul_pd(r2, r2);
    const __m256d tmp = _mm256_fmadd_pd(r4, c45, sum);
    const __m256d scale = _mm256_castsi256_pd(scaleBits);
    return _mm256_fmadd_pd(scale, tmp, scale);
}

}  // namespace quarvex
#endif
