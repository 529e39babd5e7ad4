#pragma once
// The material table of the 2-D laminated model and the stress laws of its
// seam elements. The table has a slot per code letter; the model fills the
// first twelve: solid coal, ten elastic-plastic yield-zone materials whose
// strength grows with the distance from the coal edge, and the
// strain-hardening gob whose final modulus the search varies.

#include "core/calc/LaminatedGrid.h"

#include <array>
#include <cmath>

namespace quarvex {

struct LaminatedMaterial {
    int type = 0;  // 1..3 coal, 4..6 gob, 0 not defined
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
};

using LaminatedMaterialTable = std::array<LaminatedMaterial, kLaminatedMaterialSlots>;

inline constexpr int kGobMaterialSlot = kLaminatedMaterials - 1;  // 'L'
inline constexpr double kLaminatedCoalPoissonsRatio = 0.33;
inline constexpr double kLaminatedGobPoissonsRatio = 0.33;

struct CoalAndGobProperties {
    double coalStrength = 0;
    double coalModulus = 0;
    double coalPlasticModulus = 0;
    double seamThickness = 0;
    double gobInitialModulus = 0;
    double gobFinalModulus = 0;
    double gobUpperLimitStress = 0;
    double gobHeightFactor = 0;
};

// Peak stress of the yield-zone material m (1..10) from the Mark-Bieniawski
// edge-distance formula, at the middle of its element: material 10 lies at
// the coal edge, material 1 is the tenth element in.
double YieldZonePeakStress(int m, double coalStrength, double elementWidth, double seamThickness);

LaminatedMaterialTable BuildMaterialTable(const CoalAndGobProperties& properties, double elementWidth);

// Why an element's stress cannot be evaluated; the text is its error-report line.
enum class StressFault { None, CodeIsZeroDigit, CodeAboveOpen, UndefinedType };
const char* StressFaultText(StressFault fault);

// A material's stress law with the quotients that do not depend on the
// strain worked out once. The seam solution evaluates the laws hundreds of
// thousands of times per trial; the quotients come out bit for bit as the
// laws written out in full would compute them.
struct PreparedLaw {
    int type = 0;
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    double slope = 0;       // p1 / p2 (types 2, 3, 4), p1 / b (type 5)
    double dropStrain = 0;  // p4 - p2 (type 2)
    double dropStress = 0;  // p3 - p1 (type 2)
    double hardening = 0;   // b = (p2 - p1) / p3 (type 5)
};

PreparedLaw PrepareLaw(const LaminatedMaterial& material);

// The prepared laws of every slot of a table, worked out once per seam solution.
using PreparedLawTable = std::array<PreparedLaw, kLaminatedMaterialSlots>;
PreparedLawTable PrepareLaws(const LaminatedMaterialTable& table);

inline double LawStress(const PreparedLaw& m, double epsilon);

// Stress of a material at the strain epsilon (closure over seam thickness).
inline double MaterialStress(const LaminatedMaterial& material, double epsilon)
{
    return LawStress(PrepareLaw(material), epsilon);
}

// An open element carries nothing until roof and floor meet; then it moves a
// tenth of the way per evaluation towards the rock's stiffness times the
// overclosure.
inline double OpenElementStress(double epsilon, double previousStress, double rockModulus)
{
    if (epsilon <= 1)
        return 0;
    return 0.9 * previousStress + (epsilon - 1) * rockModulus * 0.1;
}

// One law, chosen at compile time, so that a loop over elements of one
// material carries no dispatch.
template <int Type>
inline double TypedLawStress(const PreparedLaw& m, double epsilon)
{
    if constexpr (Type == 1) {  // linear elastic coal
        return m.p1 * epsilon;
    } else if constexpr (Type == 2) {  // strain-softening coal: up to the peak, down to the residual, then flat
        if (epsilon < m.p2)
            return m.slope * epsilon;
        if (epsilon < m.p4)
            return (epsilon - m.p2) / m.dropStrain * m.dropStress + m.p1;
        return m.p3;
    } else if constexpr (Type == 3) {  // elastic-plastic coal
        if (epsilon < m.p2)
            return m.slope * epsilon;
        return (epsilon - m.p2) * m.p3 + m.p1;
    } else if constexpr (Type == 4) {  // bi-linear hardening gob, strain over the compressible height
        const double e = epsilon / m.p4;
        if (e < m.p2)
            return m.slope * e;
        return (e - m.p2) * m.p3 + m.p1;
    } else if constexpr (Type == 5) {  // strain-hardening gob: tangent modulus p1 at no stress to p2 at p3
        const double e = epsilon / m.p4;
        // Equal initial and final moduli make the law linear; the closed form
        // would divide 0 by 0 there.
        if (m.hardening == 0)
            return m.p1 * e;
        return m.slope * (std::exp(m.hardening * e) - 1);
    } else if constexpr (Type == 6) {  // linear elastic gob
        return epsilon / m.p3 * m.p1;
    } else {
        return 0;
    }
}

inline double LawStress(const PreparedLaw& m, double epsilon)
{
    switch (m.type) {
    case 1: return TypedLawStress<1>(m, epsilon);
    case 2: return TypedLawStress<2>(m, epsilon);
    case 3: return TypedLawStress<3>(m, epsilon);
    case 4: return TypedLawStress<4>(m, epsilon);
    case 5: return TypedLawStress<5>(m, epsilon);
    case 6: return TypedLawStress<6>(m, epsilon);
    default: return 0;
    }
}

// The fault, if any, that keeps element code `code` from having a stress law.
StressFault CheckElementCode(int code, const LaminatedMaterialTable& table);

}  // namespace quarvex
