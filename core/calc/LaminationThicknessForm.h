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

#include "core/calc/AbutmentWizardValues.h"
#include "core/calc/WizardField.h"
#include "core/prompt/Prompt.h"

#include <array>
#include <optional>
#include <string>

namespace quarvex {

enum class AbutmentField {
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
    LaminationThickness,
};
inline constexpr int kAbutmentFieldCount = 17;

enum class AbutmentCheck { UseSuggestedExtent, UseSuggestedLoad, UseCalculatedYieldZone };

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

class LaminationThicknessForm {
public:
    LaminationThicknessForm(const AbutmentWizardValues& values, Prompt& prompt);

    // Shows the values, computes the suggested extent and load share and
    // applies the three check boxes. Call once, before anything else.
    void open();

    const WizardField& field(AbutmentField id) const { return fields_[Index(id)]; }
    bool checked(AbutmentCheck box) const;
    const AbutmentWizardValues& values() const { return values_; }

    // The user changed the text of a field.
    void edit(AbutmentField id, const std::string& text);
    // The user leaves a field. False when its value was refused and reset;
    // the focus then belongs back in the field.
    bool leave(AbutmentField id);
    void click(AbutmentCheck box, bool ticked);

    // The two Calculate buttons: the yield zone width, and the lamination
    // thickness (with the yield zone box ticked, the automatic iteration).
    void calculateYieldZone();
    void calculateThickness();
    // Passes the last thickness calculation ran (0 when it was declined).
    int thicknessPasses() const { return thicknessPasses_; }

    // OK: reads every field into its value. False, with a message and a
    // focus request, when a field does not hold a number.
    bool accept();

    // The field that should take the focus after the last call, once.
    std::optional<AbutmentField> takeFocusRequest();

private:
    static std::size_t Index(AbutmentField id) { return static_cast<std::size_t>(id); }
    double number(AbutmentField id) const;
    void show(AbutmentField id, const std::string& text);  // sets the text, runs its handler
    void textChanged(AbutmentField id);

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

    AbutmentWizardValues values_;
    Prompt& prompt_;
    std::array<WizardField, kAbutmentFieldCount> fields_;
    std::optional<AbutmentField> focusRequest_;
    int thicknessPasses_ = 0;
};

}  // namespace quarvex
