#pragma once
// The behaviour of the calibration wizard, free of any widget toolkit: which
// text each field shows, which fields and groups the user may use, and what
// choosing a method, changing or leaving a field and the two Calculate
// buttons do. A dialog mirrors field(), method() and the two group states
// onto its widgets after every call and moves the focus where
// takeFocusRequest() asks.

#include "core/calc/CalibrationChecks.h"
#include "core/calc/CalibrationValues.h"
#include "core/calc/WizardForm.h"
#include "core/prompt/Prompt.h"

#include <string>
#include <utility>

namespace quarvex {

class CalibrationForm : public WizardForm<CalibrationValues, CalibrationField, kCalibrationFieldCount> {
public:
    CalibrationForm(const CalibrationValues& values, Prompt& prompt);

    // Shows the values, computes the offsets, the overburden stress and the
    // subsidence factor from depth. Call once, before anything else.
    void open();

    int method() const { return values_.method; }
    // The group box and labels of the offsets (their fields are always
    // outputs), and the measured-data group with its two fields.
    bool offsetGroupEnabled() const { return offsetGroupEnabled_; }
    bool measuredDataEnabled() const { return measuredDataEnabled_; }

    void chooseMethod(int method);  // the three radio buttons
    void edit(CalibrationField id, const std::string& text);
    // The user leaves a field. False when its value was refused and reset;
    // the focus then belongs back in the field.
    bool leave(CalibrationField id);

    void calculateThickness();
    void calculateFinalModulus();

private:
    void setText(CalibrationField id, std::string text) { state(id).text = std::move(text); }
    void show(CalibrationField id, std::string text);  // sets the text and runs its handler
    void textChanged(CalibrationField id);
    void setMeasuredDataEnabled(bool enabled);

    void showOffsets();
    void showOverburdenStress();
    void showSubsidenceFactorFromDepth();
    void showSubsidenceFactorFromGeometry();
    void showSubsidenceFactorFromMeasured();

    bool offsetGroupEnabled_ = true;
    bool measuredDataEnabled_ = true;
};

}  // namespace quarvex
