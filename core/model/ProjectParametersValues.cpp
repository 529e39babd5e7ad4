/*
 * Moves the project parameters between model and form, and decides what a changed unit system does
 * to the model's existing numbers. The load records the model's unit system twice, once to edit
 * and once to compare with; the store converts first, if asked to, and then writes the form's
 * values.
 */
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
    values.modelUnitSystem = model.unitSystem;
    values.confirmedBefore = model.projectParametersSet != 0;
    return values;
}

bool AsksAboutUnitChange(const ProjectParametersValues& values)
{
    // A model not yet confirmed never raises the question, even when the unit system differs.
    return values.confirmedBefore && UnitConversionNeeded(values.modelUnitSystem, values.unitSystem);
}

UnitConversionResult StoreProjectParameters(const ProjectParametersValues& values, ModelRecord& model)
{
    // This is also the result for Relabel: the numbers stay as they are and only the unit system
    // they are read in changes.
    UnitConversionResult conversion = UnitConversionResult::NotNeeded;
    if (values.unitChange == UnitChange::Convert) {
        // Conversion must come before the assignments below, while the model still carries the
        // unit system its values are in.
        conversion = ConvertModelUnits(model, values.unitSystem);
        if (conversion == UnitConversionResult::NotFinite)
            return conversion;
    }
    model.unitSystem = values.unitSystem;
    model.offSeamEnabled = values.offSeamEnabled;
    model.faultEnabled = values.faultEnabled;
    model.lmsEnabled = values.lmsEnabled;
    model.projectTitle = values.projectTitle;
    model.seamCount = values.seamCount;
    model.materialCount = values.materialCount;
    model.stepCount = values.stepCount;
    return conversion;
}

}  // namespace quarvex
