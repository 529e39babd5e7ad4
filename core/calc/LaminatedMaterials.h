#pragma once
// The material table of the 2-D laminated model and the stress laws of its
// seam elements. The table has a slot per code letter; the model fills the
// first twelve: solid coal, ten elastic-plastic yield-zone materials whose
// strength grows with the distance from the coal edge, and the
// strain-hardening gob whose final modulus the search varies.

#include "core/calc/LaminatedGrid.h"

#include <array>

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

// Stress of a material at the strain epsilon (closure over seam thickness).
double MaterialStress(const LaminatedMaterial& material, double epsilon);

// An open element carries nothing until roof and floor meet; then it moves a
// tenth of the way per evaluation towards the rock's stiffness times the
// overclosure.
double OpenElementStress(double epsilon, double previousStress, double rockModulus);

// The fault, if any, that keeps element code `code` from having a stress law.
StressFault CheckElementCode(int code, const LaminatedMaterialTable& table);

}  // namespace quarvex
