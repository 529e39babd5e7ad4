#include "gui/app/FormCommand.h"
#include "gui/forms/LocalMineStiffnessForm.h"

#include <algorithm>

namespace quarvex {

FormCommand LocalMineStiffnessCommand()
{
    return BindForm<LocalMineStiffnessForm>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, LocalMineStiffnessForm& f) {
                f.lmsPillarCount = m.lmsPillarCount;
                std::copy(m.lmsPillarX.begin(), m.lmsPillarX.end(), f.lmsPillarX.begin());
                std::copy(m.lmsPillarY.begin(), m.lmsPillarY.end(), f.lmsPillarY.begin());
                f.xMaximum = m.gridColumns;
                f.yMaximum = m.gridRows;
            },
        .copyBack =
            [](const LocalMineStiffnessForm& f, int, ModelRecord& m) {
                m.lmsPillarCount = f.lmsPillarCount;
                std::copy(f.lmsPillarX.begin(), f.lmsPillarX.end(), m.lmsPillarX.begin());
                std::copy(f.lmsPillarY.begin(), f.lmsPillarY.end(), m.lmsPillarY.begin());
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
