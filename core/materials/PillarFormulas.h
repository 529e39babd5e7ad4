#pragma once
// Pillar-mechanics formulas shared by the coal pages of the material wizard.
// Distances are measured from the pillar rib.

namespace quarvex {

// Peak stress of coal at a distance x from the rib of a seam of extraction
// thickness h with in-situ strength S: (2.16 x / h + 0.64) S.
double StressGradient(double distance, double thickness, double strength);

// The residual power law is fitted in feet: x in the model's length unit
// expressed in feet (inches / 12, feet as they are, metres * 3.2808399).
double DistanceInFeet(double distance, int unitSystem);

// Residual stress of strain-softening coal: S A (x' / h)^B, with x' the
// distance in feet while h stays in the model's own length unit.
double ResidualStress(double distance, double thickness, double strength, double paramA, double paramB, int unitSystem);

// The in-situ coal strength of the Mark-Bieniawski formula, 900 psi, in the
// model's stress unit.
double MarkBieniawskiInSituStrength(int unitSystem);

}  // namespace quarvex
