// The sweeps in portable C++, with the C library's exp.
#include "core/calc/SeamSweeps.h"

#include <cmath>
#include <cstring>

#define QUARVEX_SWEEP_VARIANT portable
#include "core/calc/SeamSweepsBody.h"

namespace quarvex {
namespace {

struct LibraryExpLanes {
    QUARVEX_SWEEP_INLINE static void Apply(const sweeps::portable::V4& x, sweeps::portable::V4& y)
    {
        for (int lane = 0; lane < kSweepLanes; ++lane)
            y[lane] = std::exp(x[lane]);
    }
};

}  // namespace

void RunSweepBatchPortable(const SweepRow& row, const SweepBatchStates& states, SweepBatchLargest& largest)
{
    sweeps::portable::Batch<LibraryExpLanes> batch{row, states, {}, {}, {}};
    batch.Run(largest);
}

}  // namespace quarvex
