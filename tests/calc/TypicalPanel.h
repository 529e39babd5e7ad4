#pragma once
// A typical panel for whole runs of the 2-D laminated model: rock modulus
// 3e6 psi, lamination 600 in, depth 1000 ft, seam 7 ft, gob 800 ft wide
// carrying 30 % of the 1100 psi overburden stress; feet and psi.

#include "core/calc/LaminatedModel2D.h"
#include "core/prompt/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace quarvex::testing {

inline void SetTypicalPanel(LaminatedModel2D& model, const std::string& folder)
{
    model.unitCode = 1;
    model.folderPath = folder;
    model.rockModulus = 3e6;
    model.poissonsRatio = 0.25;
    model.laminationThickness = 50;
    model.stressGradient = 1.1;
    model.seamDepth = 1000;
    model.seamThickness = 7;
    model.overburdenStress = 1100;
    model.coalStrength = 900;
    model.coalModulus = 300000;
    model.coalPlasticModulus = 0;
    model.gobWidth = 800;
    model.goalGobStress = 330;
    model.gobInitialModulus = 100;
    model.gobUpperLimitStress = 4000;
    model.gobHeightFactor = 1;
}

// A whole run of the typical panel as `change` alters it, in a fresh folder,
// on the plain sweeps or on the ones the machine runs: what it returns and
// leaves behind.
struct PanelRun {
    int code = 0;
    double finalGobModulus = 0;
    int lastSeamSweeps = 0;
    std::string text, errors;  // the two reports
};

inline PanelRun RunTypicalPanel(void (*change)(LaminatedModel2D&), bool plainSweeps)
{
    TempFolder folder;
    ScriptedPrompt prompt;
    LaminatedModel2D model(prompt);
    SetTypicalPanel(model, folder.folder());
    change(model);
    model.plainSweeps = plainSweeps;
    PanelRun run;
    run.code = model.calculateGobModulus();
    run.finalGobModulus = model.finalGobModulus;
    run.lastSeamSweeps = model.lastSeamSweeps;
    run.text = ReadWholeFile(folder.file("Vel3Vel2D.out"));
    run.errors = ReadWholeFile(folder.file("Vel3Vel2D.err"));
    return run;
}

}  // namespace quarvex::testing
