#include "gui/app/FormCommand.h"
#include "gui/forms/CLocalMineStifCalcs.h"

#include <algorithm>

namespace quarvex {

FormCommand LocalMineStiffnessCommand()
{
    return BindForm<CLocalMineStifCalcs>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, CLocalMineStifCalcs& f) {
                f.lmsPillarCount = m.lmsPillarCount;
                std::copy(m.lmsPillarX.begin(), m.lmsPillarX.end(), f.lmsPillarX.begin());
                std::copy(m.lmsPillarY.begin(), m.lmsPillarY.end(), f.lmsPillarY.begin());
                f.xMaximum = m.gridColumns;
                f.yMaximum = m.gridRows;
            },
        .copyBack =
            [](const CLocalMineStifCalcs& f, int, ModelRecord& m) {
                m.lmsPillarCount = f.lmsPillarCount;
                std::copy(f.lmsPillarX.begin(), f.lmsPillarX.end(), m.lmsPillarX.begin());
                std::copy(f.lmsPillarY.begin(), f.lmsPillarY.end(), m.lmsPillarY.begin());
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
