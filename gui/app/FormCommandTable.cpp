/*
 * Builds the table in which FormChain looks up a command number to get the function that builds
 * its form. The binding functions are just declared here, so no form header is needed, and a
 * missing definition shows up when the program is linked.
 */
#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"

namespace quarvex {

// Each form's binding is declared next to its entry; its body lives beside
// the form. A command without an entry does nothing yet.

FormCommand ProjectParametersCommand();
FormCommand SeamGeometryCommand();
FormCommand RockMassCommand();
FormCommand ProgramControlsCommand();
FormCommand OffSeamPlaneCommand();
FormCommand FaultPlaneCommand();
FormCommand LocalMineStiffnessCommand();
FormCommand AbutmentExtentWizardCommand();
FormCommand CalibrationWizardCommand();
FormCommand MaterialEditorCommand();
FormCommand MaterialWizardCommand();
FormCommand GridEditorCommand();

// Command numbers must differ, as std::map keeps one entry per key and silently drops a repeat.
// NextForm's targets need entries as well: without kMaterialWizard, Next Form on the rock-mass
// form would end the chain.
FormCommandTable ProgramFormCommands()
{
    return {
        {command::kProjectParameters, ProjectParametersCommand()},
        {command::kSeamGeometry, SeamGeometryCommand()},
        {command::kRockMass, RockMassCommand()},
        {command::kProgramControls, ProgramControlsCommand()},
        {command::kOffSeamPlane, OffSeamPlaneCommand()},
        {command::kFaultPlane, FaultPlaneCommand()},
        {command::kLocalMineStiffness, LocalMineStiffnessCommand()},
        {command::kAbutmentExtentWizard, AbutmentExtentWizardCommand()},
        {command::kCalibrationWizard, CalibrationWizardCommand()},
        {command::kMaterialEditor, MaterialEditorCommand()},
        {command::kMaterialWizard, MaterialWizardCommand()},
        {command::kEditGrids, GridEditorCommand()},
    };
}

}  // namespace quarvex
