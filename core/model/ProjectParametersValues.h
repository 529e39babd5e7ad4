#pragma once
// The values of the project-parameters form, and how they travel between
// the form and the model: loaded when the form opens, stored back when it
// ends with OK or Next Form. The unit defaults of a new model are the
// chain's business (they follow the first confirmation), not the store's.

#include "core/model/ModelRecord.h"

#include <string>

namespace quarvex {

struct ProjectParametersValues {
    std::string projectTitle;
    int seamCount = 1;
    int materialCount = 1;
    int stepCount = 1;
    int unitSystem = 0;
    int offSeamEnabled = 0;
    int faultEnabled = 0;
    int lmsEnabled = 0;
};

ProjectParametersValues LoadProjectParameters(const ModelRecord& model);

// Every value of the form is edited, so every one goes back.
void StoreProjectParameters(const ProjectParametersValues& values, ModelRecord& model);

}  // namespace quarvex
