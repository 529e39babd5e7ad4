#pragma once
// The values of the project-parameters form, and how they travel between
// the form and the model: loaded when the form opens, stored back when it
// ends with OK or Next Form. The unit defaults of a new model are the
// chain's business (they follow the first confirmation), not the store's.

#include "core/io/UnitConversion.h"
#include "core/model/ModelRecord.h"

#include <string>

namespace quarvex {

enum class UnitChange { Relabel, Convert };

struct ProjectParametersValues {
    std::string projectTitle;
    int seamCount = 1;
    int materialCount = 1;
    int stepCount = 1;
    int unitSystem = 0;
    int offSeamEnabled = 0;
    int faultEnabled = 0;
    int lmsEnabled = 0;

    // Read only: the unit system the model's values are in, and whether the
    // project has been confirmed before (a new model has no values yet that
    // a unit system could mean anything for).
    int modelUnitSystem = 0;
    bool confirmedBefore = false;
    // What a new unitSystem does to the model's values: the user chooses
    // when the form asks (AsksAboutUnitChange).
    UnitChange unitChange = UnitChange::Relabel;
};

ProjectParametersValues LoadProjectParameters(const ModelRecord& model);

// A changed unit system on a model confirmed before: its values are in the
// old units, so the user must say whether they are converted.
bool AsksAboutUnitChange(const ProjectParametersValues& values);

// Every value of the form is edited, so every one goes back. With
// UnitChange::Convert the model's values are first converted as File
// Conversions converts them; when that is refused (NotFinite) nothing at
// all is stored.
UnitConversionResult StoreProjectParameters(const ProjectParametersValues& values, ModelRecord& model);

}  // namespace quarvex
