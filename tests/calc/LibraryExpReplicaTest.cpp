#include "core/calc/LibraryExpReplica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace quarvex {
namespace {

#ifdef QUARVEX_HAS_EXP_REPLICA
[[gnu::target("avx2,fma")]] bool OnMainPath(const double* x) { return AllOnMainExpPath(_mm256_loadu_pd(x)); }

[[gnu::target("avx2,fma")]] void ReplicaExp(const double* x, double* y)
{
    _mm256_storeu_pd(y, ExpOnMainPath(_mm256_loadu_pd(x)));
}

std::uint64_t BitsOf(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Millions of arguments: random bit patterns over the whole main path, and
// the arguments the strain-hardening gob law meets (b e of 0 to a few tens).
TEST(LibraryExpReplica, GivesTheLibrarysExpBitForBit)
{
    if (!LibraryExpReplicaUsable())
        GTEST_SKIP() << "no AVX2 and FMA, or a library exp the replica does not match: the library is used";
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> gobArgument(0, 40), exponent(-54, 9), mantissa(1, 2);
    int mismatches = 0;
    for (int round = 0; round < 500000 && mismatches < 5; ++round) {
        double x[4], y[4];
        for (int lane = 0; lane < 4; ++lane) {
            const double magnitude =
                lane % 2 ? gobArgument(random) : std::ldexp(mantissa(random), int(exponent(random)));
            x[lane] = random() % 2 ? magnitude : -magnitude;
        }
        if (!OnMainPath(x))
            continue;
        ReplicaExp(x, y);
        for (int lane = 0; lane < 4; ++lane)
            if (BitsOf(y[lane]) != BitsOf(std::exp(x[lane]))) {
                ++mismatches;
                ADD_FAILURE() << std::hexfloat << "exp(" << x[lane] << "): replica " << y[lane] << ", library "
                              << std::exp(x[lane]);
            }
    }
}

TEST(LibraryExpReplica, LeavesArgumentsOffTheMainPathToTheLibrary)
{
    const double offPath[][4] = {
        {0.0, 1.0, 2.0, 3.0},    // exp(0) = 1 is the library's own case
        {1e-17, 1.0, 2.0, 3.0},  // below 2^-54
        {600.0, 1.0, 2.0, 3.0},  // 512 and above: overflow and the scaled path
        {-800.0, 1.0, 2.0, 3.0}, {NAN, 1.0, 2.0, 3.0}, {INFINITY, 1.0, 2.0, 3.0},
    };
    for (const auto& x : offPath)
        EXPECT_FALSE(OnMainPath(x)) << x[0];
    const double onPath[4] = {0x1p-54, -511.9, 1.0, 20.0};
    EXPECT_TRUE(OnMainPath(onPath));
}
#endif

}  // namespace
}  // namespace quarvex
