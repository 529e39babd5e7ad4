/*
 * Holds the chain's decisions as functions of a form command, its result and the model. After a
 * form closes, FormChain asks TakesBack and, if that agrees, copies the values and calls
 * RecordConfirmation; then it asks OpensHelp and NextForm. That order matters, because NextForm
 * reads option flags the form may just have changed. Results are judged per command, since forms
 * have result codes of their own.
 */
#include "gui/app/FormChainRules.h"

#include "core/grid/GridEditorSession.h"
#include "core/model/ModelOperations.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormResults.h"

#include <initializer_list>

namespace quarvex {
namespace {

using namespace command;

bool OneOf(int result, std::initializer_list<int> results)
{
    for (int r : results)
        if (r == result)
            return true;
    return false;
}

// The optional forms in chain order, starting at the given one.
int FirstOptionalForm(const ModelRecord& model, int from)
{
    // The tests run in chain order and the start form rules out earlier ones. With the off-seam
    // plane off and the fault plane on, a start at kOffSeamPlane gives kFaultPlane; a start at
    // kLocalMineStiffness looks at lmsEnabled alone.
    if (from == kOffSeamPlane && model.offSeamEnabled == 1)
        return kOffSeamPlane;
    if ((from == kOffSeamPlane || from == kFaultPlane) && model.faultEnabled == 1)
        return kFaultPlane;
    if (model.lmsEnabled == 1)
        return kLocalMineStiffness;
    return 0;
}

}  // namespace

// The grid editor's session ends with its own number; the chain knows it by
// the name given here.
static_assert(kGridEditorClosed == GridEditorSession::kClosedResult);

bool TakesBack(int formCommand, int result)
{
    switch (formCommand) {
    case kProjectParameters: return OneOf(result, {kFormOk, kFormNextForm});
    case kSeamGeometry: return OneOf(result, {kFormOk, kSeamGeometryNextForm});
    // The wizard results confirm too, so the model already holds this form's values when the
    // wizard is built from it.
    case kRockMass: return OneOf(result, {kFormOk, kFormNextForm, kRockMassAbutmentWizard, kRockMassCalibrationWizard});
    case kAbutmentExtentWizard:
    case kCalibrationWizard:
    case kMaterialEditor: return result == kFormOk;
    case kMaterialWizard: return OneOf(result, {kFormOk, kFormNextForm});
    case kProgramControls: return OneOf(result, {kFormOk, kProgramControlsNextForm});
    case kOffSeamPlane:
    case kFaultPlane:
    case kLocalMineStiffness: return OneOf(result, {kFormOk, kFormNextForm});
    case kEditGrids: return result == kGridEditorClosed;
    // An unknown command confirms nothing, so the model stays untouched.
    default: return false;
    }
}

bool OpensHelp(int formCommand, int result)
{
    switch (formCommand) {
    case kRockMass: return result == kRockMassHelp;
    case kEditGrids: return false;  // its result 4 is its ordinary end
    default: return result == kFormHelp;
    }
}

int NextForm(int formCommand, int result, const ModelRecord& model)
{
    switch (formCommand) {
    case kProjectParameters: return result == kFormNextForm ? kSeamGeometry : 0;
    case kSeamGeometry: return result == kSeamGeometryNextForm ? kRockMass : 0;
    case kRockMass:
        switch (result) {
        case kFormNextForm: return kMaterialWizard;
        case kRockMassAbutmentWizard: return kAbutmentExtentWizard;
        case kRockMassCalibrationWizard: return kCalibrationWizard;
        default: return 0;
        }
    // Both wizards give way to the rock-mass form again unless the user
    // asked for help.
    case kAbutmentExtentWizard:
    // Cancel also leads back; the rock-mass form is then built anew from the model, which includes
    // the wizard's values only after OK.
    case kCalibrationWizard: return OneOf(result, {kFormOk, kFormCancel}) ? kRockMass : 0;
    case kMaterialWizard: return result == kFormNextForm ? kProgramControls : 0;
    // If no optional form is enabled, this gives 0 and the chain ends here.
    case kProgramControls: return result == kProgramControlsNextForm ? FirstOptionalForm(model, kOffSeamPlane) : 0;
    case kOffSeamPlane: return result == kFormNextForm ? FirstOptionalForm(model, kFaultPlane) : 0;
    case kFaultPlane: return result == kFormNextForm ? FirstOptionalForm(model, kLocalMineStiffness) : 0;
    default: return 0;
    }
}

// An unlisted command gets the general page, so the result is never null and callers can convert
// it directly.
const char* HelpTopicOf(int formCommand)
{
    switch (formCommand) {
    case kProjectParameters: return "project-parameters.html";
    case kSeamGeometry: return "seam-geometry.html";
    case kRockMass: return "rock-mass.html";
    case kAbutmentExtentWizard: return "lamination-thickness-wizard.html";
    case kCalibrationWizard: return "calibration-wizard.html";
    case kMaterialEditor: return "material-editor.html";
    case kMaterialWizard: return "material-wizard.html";
    case kProgramControls: return "program-controls.html";
    case kOffSeamPlane: return "off-seam-plane.html";
    case kFaultPlane: return "fault-plane.html";
    case kLocalMineStiffness: return "local-mine-stiffness.html";
    case kEditGrids: return "grid-editor.html";
    case kFileConversions: return "file-conversions.html";
    case kCheckModel: return "model-check.html";
    default: return "forms.html";
    }
}

void RecordConfirmation(int formCommand, ModelRecord& model)
{
    // Runs after the copy back, so the defaults follow the unit system just confirmed. The flag
    // keeps later confirmations from applying them again over values entered since.
    if (formCommand == kProjectParameters && !model.projectParametersSet) {
        ApplyUnitDefaults(model);
        model.projectParametersSet = 1;
    }
    if (formCommand == kAbutmentExtentWizard)
        model.abutWizardUsed = 1;
}

}  // namespace quarvex
