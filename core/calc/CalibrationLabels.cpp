/*
 * Builds the wizard's label texts for one unit system, so that the unit named beside a field
 * matches the number in it. Nothing is converted here: the wizard keeps its numbers in the model's
 * own units, and the formulas convert them by the same system code.
 */
#include "core/calc/CalibrationLabels.h"

#include "core/calc/UnitText.h"

namespace quarvex {

CalibrationLabels CalibrationLabelsFor(int u)
{
    CalibrationLabels l;
    // The four texts follow the codes 0 to 3: inches with psi, feet with psi, metres with Pa,
    // metres with MPa. Swapping two of them would name the wrong unit without any error.
    l.depth =
        UnitText(u, "Overburden Depth (in)", "Overburden Depth (ft)", "Overburden Depth (m)", "Overburden Depth (m)");
    l.stressGradient = UnitText(u, "Vertical Stress Gradient (psi/in)", "Vertical Stress Gradient (psi/ft)",
                                "Vertical Stress Gradient (Pa/m)", "Vertical Stress Gradient (MPa/m)");
    // Stresses differ between systems 2 and 3 but not between 0 and 1; with lengths it is the
    // other way round.
    l.overburdenStress = UnitText(u, "Overburden Stress (psi)", "Overburden Stress (psi)", "Overburden Stress (Pa)",
                                  "Overburden Stress (MPa)");
    l.panelWidth = UnitText(u, "Panel Width (in)", "Panel Width (ft)", "Panel Width (m)", "Panel Width (m)");
    l.panelLength = UnitText(u, "Panel Length (in)", "Panel Length (ft)", "Panel Length (m)", "Panel Length (m)");
    // Percentages and angles read the same in each system, so they bypass UnitText.
    l.hardRockPercent = "Percent of Hard Rock (%)";
    l.laminationThickness = UnitText(u, "Lamination Thickness (in)", "Lamination Thickness (ft)",
                                     "Lamination Thickness (m)", "Lamination Thickness (m)");
    l.initialGobModulus = UnitText(u, "Initial Gob Modulus (psi)", "Initial Gob Modulus (psi)",
                                   "Initial Gob Modulus (Pa)", "Initial Gob Modulus (MPa)");
    l.gobStressLimit = UnitText(u, "Upper Limit Stress for Gob (psi)", "Upper Limit Stress for Gob (psi)",
                                "Upper Limit Stress for Gob (Pa)", "Upper Limit Stress for Gob (MPa)");
    l.finalGobModulus = UnitText(u, "Final Modulus for Gob (psi)", "Final Modulus for Gob (psi)",
                                 "Final Modulus for Gob (Pa)", "Final Modulus for Gob (MPa)");
    l.subsidexOffset = UnitText(u, "Offset Distance in SUBSIDEX (in)", "Offset Distance in SUBSIDEX (ft)",
                                "Offset Distance in SUBSIDEX (m)", "Offset Distance in SUBSIDEX (m)");
    l.offsetPercent = "Percent of Recommand Offset Distance (%)";
    l.velnarOffset = UnitText(u, "Offset Distance in Velnar (in)", "Offset Distance in Velnar (ft)",
                              "Offset Distance in Velnar (m)", "Offset Distance in Velnar (m)");
    // The degree sign is written as an escape, so it does not depend on the encoding of the source
    // file.
    l.drawAngle = "Measured Angle of Draw (\u00b0)";
    return l;
}

}  // namespace quarvex
