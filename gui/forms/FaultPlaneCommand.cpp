#include "gui/app/FormCommand.h"
#include "gui/forms/FaultPlaneForm.h"

namespace quarvex {

FormCommand FaultPlaneCommand()
{
    return BindForm<FaultPlaneForm>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, FaultPlaneForm& f) {
                f.faultStrike = m.faultStrike;
                f.faultGridIndex = m.faultGridIndex;
                f.faultGridIndexNext = m.faultGridIndexNext;
                f.faultStart = m.faultStart;
                f.faultEnd = m.faultEnd;
                f.gridColumns = m.gridColumns;
                f.gridRows = m.gridRows;
                f.lmsEnabled = m.lmsEnabled != 0 ? 1 : 0;
            },
        .copyBack =
            [](const FaultPlaneForm& f, int, ModelRecord& m) {
                m.faultStrike = f.faultStrike;
                m.faultGridIndex = f.faultGridIndex;
                m.faultGridIndexNext = f.faultGridIndexNext;
                m.faultStart = f.faultStart;
                m.faultEnd = f.faultEnd;
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
