// The input echo at the head of the text report: the row as laid out, then
// every value the run uses, in the model's internal units.
#include "core/calc/LaminatedModel2D.h"

namespace quarvex {

// Reads the row vectors, the layout, lambda and the material table as they stand, so the set-up,
// allocation and grid creation must have filled them first. It changes none of them.
void LaminatedModel2D::writeInputEcho()
{
    // A heading passed alone goes through fputs, so a percent sign in it would print as it stands.
    // With further arguments the text is an fprintf format, and each specifier must match the type
    // of its argument.
    report_.text("Seam Character Codes with Yield Zones Applied\n");
    // Elements count from 1 to elementCount inclusive. The characters go out without a separator,
    // so an element's number is its column; the two code rows below line up with this one only
    // while each code is a single digit.
    for (int i = 1; i <= elementCount; ++i)
        report_.text("%c", characters_[i]);
    report_.text("\n");
    report_.text("Seam Integer Codes with Yield Zones Applied\n");
    for (int i = 1; i <= elementCount; ++i)
        report_.text("%i", codes_[i]);
    report_.text("\n");
    report_.text("Pillar Integer Codes \n");
    report_.text("The Integer Codes for Seam One\n");
    for (int i = 1; i <= elementCount; ++i)
        report_.text("%i", pillarCodes_[i]);
    report_.text("\n");
    report_.text("\n");

    report_.text("  GENERAL MODEL DATA (adjusted for units)\n\n");
    report_.text("  Width of Elements      -- %f\n", layout.elementWidth);
    report_.text("  Number of Elements     -- %i\n", elementCount);
    report_.text("  Seam Overburden        -- %f\n", seamDepth);
    report_.text("  Seam Thickness         -- %f\n", seamThickness);
    report_.text("\n");

    report_.text("  GOB PARAMETERS (adjusted for units)\n\n");
    report_.text("  Width of Gob               -- %f\n", gobWidth);
    report_.text("  Number of Gob Elements     -- %i\n", layout.gobElements);
    report_.text("  Width of Barrier           -- %f\n", layout.barrierWidth);
    report_.text("  Number of Barrier ELements -- %i\n", layout.barrierElements);
    report_.text("  Number of Yield Zones      -- %i\n", yieldZones);
    report_.text("\n");

    report_.text("  ROCK MASS PROPERTIES\n\n");
    report_.text("  Modulus of Elasticity      - %f\n", rockModulus);
    report_.text("  Poisson's Ratio            - %f\n", poissonsRatio);
    report_.text("  Lamination Thickness       - %f\n", laminationThickness);
    report_.text("  Lambda Value               - %f\n", lambda);
    report_.text("  Stress Gradient            - %f\n", stressGradient);
    report_.text("  Overburden Stress          - %f\n", overburdenStress);
    report_.text("\n");

    report_.text("  COAL AND YIELD ZONE PROPERTIES\n\n");
    report_.text("  Coal Strength         - %f\n", coalStrength);
    report_.text("  Coal Elastic Modulus  - %f\n", coalModulus);
    report_.text("  Coal Poisson's Ratio  - %f\n", coalPoissonsRatio);
    report_.text("  Coal Plastic Modulus  - %f\n", coalPlasticModulus);
    report_.text("\n");

    // The table ends each material with its own blank line, so none is added here before the next
    // heading.
    writeMaterialEcho();

    report_.text("  PROGRAM FLOW CONTROL PARAMETERS\n\n");
    report_.text("  Over-Relaxation Factor              -- %f\n", overRelaxation);
    report_.text("  Maximum No. of Iterations           -- %i\n", maxSweeps);
    // %f keeps six decimals: a criterion below 0.0000005 shows as 0.000000 although the member
    // holds the smaller number.
    report_.text("  Displacement Convergence Criterion  -- %f\n", displacementCriterion);
    report_.text("  Stress Convergence Criterion        -- %f\n", stressCriterion);
    report_.text("\n");

    report_.text("  BOUNDARY CONDITION VALUES\n\n");
    report_.text("  The West Boundary Condition  -- %i\n", westBoundary);
    report_.text("  The East Boundary Condition  -- %i\n", eastBoundary);
    report_.text("\n");
}

// The type decides how p1 to p5 are labelled: p2 prints as a Poisson's ratio for type 1, a peak
// strain for type 3 and a final modulus for type 5. A change to how the table is filled needs the
// matching change to the labels here.
void LaminatedModel2D::writeMaterialEcho()
{
    report_.text("  IN_SEAM MATERIAL PROPERTIES \n");
    report_.text("  The number of in-seam materials is: %i \n\n", materialCount);
    // Slots count from 0 but print from 1, so slot 0 is Material Number 1. materialCount must not
    // exceed the table's size, as the loop does not check it.
    for (int slot = 0; slot < materialCount; ++slot) {
        const LaminatedMaterial& m = materials[static_cast<std::size_t>(slot)];
        report_.text("  Material Number     - %i\n", slot + 1);
        switch (m.type) {
        case 1:
            report_.text("  Linear Elastic Coal\n");
            // %12.5g gives five significant digits in twelve columns, so 1234567 prints as
            // 1.2346e+06.
            report_.text("  Elastic Modulus     - %12.5g\n", m.p1);
            report_.text("  Poisson's Ratio     - %12.5g\n", m.p2);
            break;
        case 3:
            report_.text("  Elastic-Plastic Coal\n");
            report_.text("  Peak Stress         - %12.5g\n", m.p1);
            report_.text("  Peak Strain         - %12.5g\n", m.p2);
            report_.text("  Plastic Modulus     - %12.5g\n", m.p3);
            report_.text("  Poissons Ratio      - %12.5g\n", m.p4);
            break;
        case 5:
            report_.text("  Strain Hardening Gob\n");
            report_.text("  Initial Modulus at Zero Stress - %12.5g\n", m.p1);
            report_.text("  Final Modulus at Peak Stress   - %12.5g\n", m.p2);
            report_.text("  Upper Limit Stress             - %12.5g\n", m.p3);
            report_.text("  Gob Height Factor              - %12.5g\n", m.p4);
            report_.text("  Poissons Ratio                 - %12.5g\n", m.p5);
            break;
        default: break;  // the model's own table holds no other type
        }
        report_.text("\n");
    }
}

}  // namespace quarvex
