/*
 * Fills one struct with the wizard's captions, choosing each unit-dependent text through
 * UnitText(), whose four texts stand for codes 0 to 3 in order: inches and psi, feet and psi,
 * metres and Pa, metres and MPa. No value is converted here, so the code passed in must be that of
 * the values shown beside the labels.
 */
#include "core/calc/AbutmentExtentLabels.h"

#include "core/calc/UnitText.h"

namespace quarvex {

AbutmentExtentLabels AbutmentExtentLabelsFor(int u)
{
    AbutmentExtentLabels l;
    l.rockModulus =
        UnitText(u, "Elastic Modulus (psi)", "Elastic Modulus (psi)", "Elastic Modulus (Pa)", "Elastic Modulus (MPa)");
    l.poissonsRatio = "Poisson's Ratio";
    // Both the stress and the length in this unit depend on the system, in line with the gradient
    // factors of InchPsiFactorsFor(), where 1 psi/ft counts as 1/12 psi/in.
    l.stressGradient = UnitText(u, "Vertical Stress Gradient (psi/in)", "Vertical Stress Gradient (psi/ft)",
                                "Vertical Stress Gradient (Pa/m)", "Vertical Stress Gradient (MPa/m)");
    // Copied, so rockModulus must be filled first; the two moduli share one caption and unit.
    l.seamModulus = l.rockModulus;
    // For lengths, systems 2 and 3 have the same text, because they differ only in the stress
    // unit.
    l.seamThickness =
        UnitText(u, "Seam Thickness (in)", "Seam Thickness (ft)", "Seam Thickness (m)", "Seam Thickness (m)");
    l.seamDepth = UnitText(u, "Seam Depth (in)", "Seam Depth (ft)", "Seam Depth (m)", "Seam Depth (m)");
    l.gobWidth = UnitText(u, "Width of Gob (in)", "Width of Gob (ft)", "Width of Gob (m)", "Width of Gob (m)");
    l.coalStrength = UnitText(u, "In-Situ Coal Strength (psi)", "In-Situ Coal Strength (psi)",
                              "In-Situ Coal Strength (Pa)", "In-Situ Coal Strength (MPa)");
    l.suggestedExtent =
        UnitText(u, "Empirically Suggested Abutment Extent (in)", "Empirically Suggested Abutment Extent (ft)",
                 "Empirically Suggested Abutment Extent (m)", "Empirically Suggested Abutment Extent (m)");
    l.loadExtent = UnitText(u, "Extent of Abutment Load (in)", "Extent of Abutment Load (ft)",
                            "Extent of Abutment Load (m)", "Extent of Abutment Load (m)");
    l.loadPortion = "Portion of Load Within Given Extent";
    l.trialThickness = UnitText(u, "Trial Lamination Thickness (in)", "Trial Lamination Thickness (ft)",
                                "Trial Lamination Thickness (m)", "Trial Lamination Thickness (m)");
    l.calculatedYieldZone = UnitText(u, "Calculated Yield Zone (in)", "Calculated Yield Zone (ft)",
                                     "Calculated Yield Zone (m)", "Calculated Yield Zone (m)");
    l.yieldZoneWidth = UnitText(u, "Width of Yield Zone (in)", "Width of Yield Zone (ft)", "Width of Yield Zone (m)",
                                "Width of Yield Zone (m)");
    l.laminationThickness = UnitText(u, "Lamination Thickness (in)", "Lamination Thickness (ft)",
                                     "Lamination Thickness (m)", "Lamination Thickness (m)");
    return l;
}

}  // namespace quarvex
