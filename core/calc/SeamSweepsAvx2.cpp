// The sweeps compiled for AVX2 and FMA, with the library's exp reproduced
// four lanes at a time (LibraryExpReplica.h). Only the exp uses fused
// multiply-adds: everything else must round each operation as the portable
// sweeps do, which the build's -ffp-contract=off guarantees.
#include "core/calc/SeamSweeps.h"

#include "core/calc/LibraryExpReplica.h"

#include <cmath>
#include <cstring>

#ifdef QUARVEX_HAS_EXP_REPLICA

#define QUARVEX_SWEEP_VARIANT avx2
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif
#include "core/calc/SeamSweepsBody.h"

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
        for (int lane = 0; lane < kSweepLanes; ++lane)
            y[lane] = std::exp(x[lane]);
    }
};

}  // namespace

void RunSweepBatchAvx2(const SweepRow& row, const SweepBatchStates& states, SweepBatchLargest& largest)
{
    sweeps::avx2::Batch<ReplicaExpLanes> batch{row, states, {}, {}, {}};
    batch.Run(largest);
}

}  // namespace quarvex

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#else  // no replica on this processor family: the portable sweeps

namespace quarvex {

void RunSweepBatchAvx2(const SweepRow& row, const SweepBatchStates& states, SweepBatchLargest& largest)
{
    RunSweepBatchPortable(row, states, largest);
}

}  // namespace quarvex

#endif
