#pragma once
// The behaviour of the lamination thickness wizard (abutment-extent method),
// free of any widget toolkit: which text each field shows, which fields the
// user may edit, what happens when a text changes, a field is left, a box is
// ticked or a Calculate button is pressed. A dialog mirrors field() and
// checked() onto its widgets after every call and moves the focus where
// takeFocusRequest() asks.
//
// Like an edit control, a field runs its change handler whenever its text is
// set, by the user or by the form itself; the handlers chain (the depth
// updates the suggested extent, which updates the abutment extent, and so on).

#include "core/calc/AbutmentExtentValues.h"
#include "core/calc/WizardForm.h"
#include "core/prompt/Prompt.h"

#include <string>

namespace quarvex {

enum class AbutmentExtentField {
    RockModulus,
    PoissonsRatio,
    StressGradient,
    SeamModulus,
    SeamThickness,
    SeamDepth,
    GobWidth,
    CoalStrength,
    SuggestedExtent,
    LoadExtent,
    LoadPortion,
    SuggestedLoadShare,
    LoadShare,
    TrialThickness,
    CalculatedYieldZone,
    YieldZoneWidth,
    LaminationThickness,  // the last: the count follows from it
};
inline constexpr int kAbutmentExtentFieldCount = static_cast<int>(AbutmentExtentField::LaminationThickness) + 1;

enum class AbutmentExtentBox { UseSuggestedExtent, UseSuggestedLoad, UseCalculatedYieldZone };

inline constexpr const char* kZeroDepthMessage = "The Depth of Seam input must be more than zero";
inline constexpr const char* kZeroGobWidthMessage = "The input for the Width Of Gob must be more than zero";
inline constexpr const char* kInvalidYieldZoneMessage = "    Invalid result please Check the input parameters    ";
inline constexpr const char* kAutomaticQuestion =
    "This action will generate the yield zone calculation automatically --Continue?";
inline constexpr const char* kAutomaticCaption = "Quarvex4.0";
inline constexpr const char* kAutomaticDisabledMessage = "Automatic calculation disabled";

// Passes of the automatic calculation after the first one, and the change of
// the thickness (display units) below which it has settled.
inline constexpr int kFurtherThicknessPasses = 50;
inline constexpr double kThicknessSettled = 1e-7;

class AbutmentExtentForm : public WizardForm<AbutmentExtentValues, AbutmentExtentField, kAbutmentExtentFieldCount> {
public:
    AbutmentExtentForm(const AbutmentExtentValues& values, Prompt& prompt);

    // Shows the values, computes the suggested extent and load share and
    // applies the three check boxes. Call once, before anything else.
    void open();

    bool checked(AbutmentExtentBox box) const;

    // The user changed the text of a field.
    void edit(AbutmentExtentField id, const std::string& text);
    // The user leaves a field. False when its value was refused and reset;
    // the focus then belongs back in the field.
    bool leave(AbutmentExtentField id);
    void click(AbutmentExtentBox box, bool ticked);

    // The two Calculate buttons: the yield zone width, and the lamination
    // thickness (with the yield zone box ticked, the automatic iteration).
    void calculateYieldZone();
    void calculateThickness();
    // Passes the last thickness calculation ran (0 when it was declined).
    int thicknessPasses() const { return thicknessPasses_; }

private:
    void show(AbutmentExtentField id, const std::string& text);  // sets the text, runs its handler
    void textChanged(AbutmentExtentField id);

    void depthChanged();
    void gobWidthChanged();
    void checkGobWidth();
    void checkCalculatedYieldZone();
    void applySuggestedExtent();
    void applySuggestedLoad();
    void applyCalculatedYieldZone();
    void showSuggestedLoadShare();
    void calculateThicknessOnce();
    void runAutomaticPasses();

    int thicknessPasses_ = 0;
};

}  // namespace quarvex
