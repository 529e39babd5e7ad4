#include "core/model/ProjectParametersValues.h"

namespace quarvex {

ProjectParametersValues LoadProjectParameters(const ModelRecord& model)
{
    ProjectParametersValues values;
    values.projectTitle = model.projectTitle;
    values.seamCount = model.seamCount;
    values.materialCount = model.materialCount;
    values.stepCount = model.stepCount;
    values.unitSystem = model.unitSystem;
    values.offSeamEnabled = model.offSeamEnabled;
    values.faultEnabled = model.faultEnabled;
    values.lmsEnabled = model.lmsEnabled;
    return values;
}

void StoreProjectParameters(const ProjectParametersValues& values, ModelRecord& model)
{
    model.unitSystem = values.unitSystem;
    model.offSeamEnabled = values.offSeamEnabled;
    model.faultEnabled = values.faultEnabled;
    model.lmsEnabled = values.lmsEnabled;
    model.projectTitle = values.projectTitle;
    model.seamCount = values.seamCount;
    model.materialCount = values.materialCount;
    model.stepCount = values.stepCount;
}

}  // namespace quarvex
