#include "gui/app/FormCommand.h"
#include "gui/forms/OffSeamPlaneForm.h"

namespace quarvex {

FormCommand OffSeamPlaneCommand()
{
    return BindForm<OffSeamPlaneForm>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, OffSeamPlaneForm& f) {
                f.offSeamOutputStress = m.offSeamOutputStress;
                f.offSeamOutputDisplacement = m.offSeamOutputDisplacement;
                f.offSeamOriginX = m.offSeamOriginX;
                f.offSeamOriginY = m.offSeamOriginY;
                f.offSeamOriginDepth = m.offSeamOriginDepth;
                f.offSeamBlockSize = m.offSeamBlockSize;
                f.offSeamZInterval = m.offSeamZInterval;
                f.offSeamPointsX = m.offSeamPointsX;
                f.offSeamPointsY = m.offSeamPointsY;
                f.offSeamPointsZ = m.offSeamPointsZ;
                f.offSeamPointsTotal = m.offSeamPointsTotal;
                f.unitSystem = m.unitSystem;
                f.faultEnabled = m.faultEnabled;
                f.lmsEnabled = m.lmsEnabled;
            },
        .copyBack =
            [](const OffSeamPlaneForm& f, int, ModelRecord& m) {
                m.offSeamOutputStress = f.offSeamOutputStress;
                m.offSeamOutputDisplacement = f.offSeamOutputDisplacement;
                m.offSeamOriginX = f.offSeamOriginX;
                m.offSeamOriginY = f.offSeamOriginY;
                m.offSeamOriginDepth = f.offSeamOriginDepth;
                m.offSeamBlockSize = f.offSeamBlockSize;
                m.offSeamZInterval = f.offSeamZInterval;
                m.offSeamPointsX = f.offSeamPointsX;
                m.offSeamPointsY = f.offSeamPointsY;
                m.offSeamPointsZ = f.offSeamPointsZ;
                m.offSeamPointsTotal = f.offSeamPointsTotal;
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
