#pragma once
// What the strain-hardening gob page does on Calculate: it confirms with the
// user, hands its current values to a 2-D laminated model, runs it and turns
// the result into the final gob modulus it shows. The page itself only reads
// its fields into GobFieldValues and shows the result; the page's state
// keeps what the run has read.

#include "core/calc/LaminatedModel2D.h"
#include "core/materials/GobPage.h"
#include "core/materials/GobPageFields.h"
#include "core/prompt/Prompt.h"

#include <string>

namespace quarvex {

struct GobModulusInputs {
    int unitSystem = 0;
    std::string projectFolder;  // where the model's reports go
    int coalMaterialCount = 0;  // of the page's working table, freshly counted
    double calibFinalGobModulus = 0;
    GobFieldValues fields;  // what the page's fields show, in its unit system
};

struct GobModulusRun {
    bool confirmed = false;  // past the coal check and the user's Yes: the field values were read
    bool modelRan = false;
    int modelCode = 0;           // CalculateGobModulus's result when the model ran
    bool modulusFound = false;   // finalGobModulus holds a new value to show
    double finalGobModulus = 0;  // in the page's units; what the modulus field shows
    // The modulus the 2-D model found, in the page's units; the section is
    // drawn with it. With the displacement method the calibration wizard's
    // modulus is shown and stored instead.
    double runGobModulus = 0;
    // Values the page keeps once they have been read, also after a failure.
    double overburdenStress = 0;  // depth times gradient
    double loadFraction = 0;      // the page's load on gob from now on
    double goalGobStress = 0;
    // The 2-D model's cross-section when the model found a modulus.
    LaminatedSection section;
};

// The run on the given values alone: the coal and width checks, the user's
// Yes, the model, and the modulus it found.
GobModulusRun RunGobModulus(const GobModulusInputs& inputs, Prompt& prompt);

// Calculate on the gob page: the page recounts its table, hands what its
// fields show to the run and keeps the values the run has read, and the
// final gob modulus when the run found one.
GobModulusRun RunGobModulusOnPage(Prompt& prompt, GobPage& page, const GobFieldValues& fields);

// Which final gob modulus Define Set stores, as the page says beside its
// field: the modulus shown, which Calculate takes from the 2-D run (stress
// method) or from the calibration wizard (displacement method); after a run
// with the displacement method, also what the run found. runGobModulus is 0
// before a run.
std::string StoredGobModulusNote(int laminationWizardKind, double runGobModulus, int unitSystem);

// The stress the gob is to carry: its share (load on gob, in percent) of the
// overburden stress at the seam.
double GoalGobStress(double loadOnGobPercent, double seamDepth, double stressGradient);

// Suggested percentage of the overburden load that a gob of width W under
// depth H carries, with a 21-degree abutment angle: a subcritical panel
// (W <= 2 H tan 21) carries a triangle of load, a wider one all but the two
// abutment wedges.
double SuggestedGobLoadPercent(double gobWidth, double seamDepth);

}  // namespace quarvex
