// The sweeps compiled for AVX2 and FMA: the skewed sweeps, with the library's
// exp reproduced four lanes at a time (LibraryExpReplica.h). Only the exp
// uses fused multiply-adds: everything else must round each operation as the
// plain sweeps do, which the build's -ffp-contract=off guarantees.
#include "core/calc/LibraryExpReplica.h"
#include "core/calc/SeamSweepsSkewed.h"

#ifdef QUARVEX_HAS_EXP_REPLICA

// Everything the bodies include, before the target region: the region must
// not reach into the library's headers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif
#include "core/calc/SeamSweepsAvx2Laws.h"

namespace quarvex {
namespace {

struct ReplicaExpLanes {
    QUARVEX_SWEEP_INLINE static void Apply(const sweeps::avx2::V4& x, sweeps::avx2::V4& y)
    {
        __m256d arguments;
        std::memcpy(&arguments, &x, sizeof arguments);
        if (AllOnMainExpPath(arguments)) {
            const __m256d values = ExpOnMainPath(arguments);
            std::memcpy(&y, &values, sizeof y);
            return;
        }
        for (int lane = 0; lane < kSweepsInFlight; ++lane)
            y[lane] = std::exp(x[lane]);
    }
};

}  // namespace
}  // namespace quarvex

#include "core/calc/SeamSweepsSkewedBody.h"

namespace quarvex {

void RunSkewedSweepBatchAvx2(SkewedSweeps& sweeps, SweepBatchLargest& largest)
{
    sweeps::avx2::SkewedBatch<ReplicaExpLanes> batch{sweeps};
    batch.Run(largest);
}

}  // namespace quarvex

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif  // QUARVEX_HAS_EXP_REPLICA
