#pragma once
// Calibration of the laminated overburden from surface subsidence experience:
// empirical regressions (fitted in feet and psi) for the subsidence factor,
// the panel offset distance and the lamination thickness.
//
// Every function takes and returns values in the model's unit system (depth
// H, panel width W and length Lp as lengths) and converts to feet and psi
// inside.

namespace quarvex {

// Display length per foot and display stress per psi, as the regressions
// convert results back; inputs are divided by slightly different rounded
// constants (see ToFeet / ToPsi).
double FeetToDisplay(double feet, int unitSystem);
double PsiToDisplay(double psi, int unitSystem);
double ToFeet(double length, int unitSystem);
double ToPsi(double stress, int unitSystem);

// Overburden stress p = depth × gradient, in display units.
double OverburdenStress(double depth, double stressGradient);

// A subsidence factor outside 0 to 1 (1 included) means the regression does
// not apply; the wizard shows 0 for it.
double SubsidenceFactorFromDepth(double depth, int unitSystem);
double SubsidenceFactorFromGeometry(double depth, double panelWidth, double panelLength, double hardRockPercent,
                                    int unitSystem);
// A measured factor scaled to this panel's width and length; only a factor
// that is not a number (a zero width or length) becomes 0.
double SubsidenceFactorFromMeasured(double measuredFactor, double depth, double panelWidth, double panelLength,
                                    int unitSystem);

// Scaling of the subsidence factor by the panel's width and length against
// the critical width 1.2 H (all three in the same length unit).
double WidthLengthFactor(double depth, double panelWidth, double panelLength);

struct PanelOffsets {
    double subsidexOffset = 0;  // display length
    double offsetFraction = 0;  // of the SUBSIDEX offset, used for the laminated model
    double velnarOffset = 0;    // display length
};
PanelOffsets PanelOffsetsFromDepth(double depth, int unitSystem);

enum class CalibrationMethod { PanelWithOffset = 0, PanelWithoutOffset = 1, MeasuredData = 2 };

struct CalibrationThicknessInputs {
    int unitSystem = 0;
    int method = 0;  // a CalibrationMethod
    double depth = 0;
    double panelWidth = 0;
    double poissonsRatio = 0;
    double drawAngle = 0;  // degrees, measured data only
};

// Lamination thickness in display units. The regressions of the two panel
// methods are not trusted below one foot and give at least one foot; the
// measured-data formula has no floor. An unknown method gives 0.
double CalibratedLaminationThickness(const CalibrationThicknessInputs& in);

}  // namespace quarvex
