/*
 * Resets a model record, fills in its unit-dependent defaults, counts the materials at the head of
 * its list, and maps material numbers to grid characters and back. The functions keep no state of
 * their own. ResetModel puts unitSystem back to its default but carries the unit-dependent values
 * over, so a caller who wants fresh ones sets unitSystem after the reset and then calls
 * ApplyUnitDefaults. Material numbers count from 1 and indices from 0: for 1 to 52, the index of a
 * number's code is that number less one.
 */
#include "core/model/ModelOperations.h"

#include <algorithm>

namespace quarvex {

void ResetModel(ModelRecord& model)
{
    // The member initialisers supply the defaults. The new record is built aside because the lines
    // below still read the old one, which is replaced only at the end.
    ModelRecord fresh;

    // Defaults that belong to the unit system stay until ApplyUnitDefaults.
    fresh.rockModulus = model.rockModulus;
    fresh.laminationThickness = model.laminationThickness;
    fresh.verticalStressGradient = model.verticalStressGradient;
    fresh.abutCoalStrength = model.abutCoalStrength;
    fresh.coalWizardStrength = model.coalWizardStrength;
    fresh.abutSeamModulus = model.abutSeamModulus;
    fresh.coalWizardModulus = model.coalWizardModulus;
    fresh.calibInitialGobModulus = model.calibInitialGobModulus;
    fresh.calibGobStressLimit = model.calibGobStressLimit;
    fresh.convergenceLevel = model.convergenceLevel;
    fresh.previousGridColumns = model.previousGridColumns;
    fresh.previousGridRows = model.previousGridRows;

    // The set records keep the fields a reset does not clear: the set
    // number of the elastic-plastic record, and everything of the
    // strain-softening record but its seam, modulus, strain factor,
    // strength and zone count.
    for (int s = 0; s < kMaxSets; ++s) {
        fresh.epSet[s].epSetNumber = model.epSet[s].epSetNumber;
        // Copied whole and then cleared field by field, so a field added to SsSet survives a reset
        // unless it is zeroed here too.
        SsSet kept = model.ssSet[s];
        kept.ssSeamNumber = 0;
        kept.ssCoalModulus = 0;
        kept.ssResidualStrainFactor = 0;
        kept.ssCoalStrength = 0;
        kept.ssYieldZones = 0;
        fresh.ssSet[s] = kept;
    }

    fresh.projectFolder = DefaultProjectFolder();
    // The step folder belongs to the program, not to the model.
    fresh.stepFolder = model.stepFolder;
    model = std::move(fresh);
}

void ApplyUnitDefaults(ModelRecord& model)
{
    struct Defaults {
        double rockModulus, laminationThickness, verticalStressGradient;
        double coalStrength, seamModulus, gobInitialModulus, gobStressLimit;
        double convergenceLevel;
    };
    // Rows are indexed by unitSystem and columns follow the member order of Defaults, so neither
    // may be reordered alone. The last two rows hold the same stresses a factor of a million
    // apart, such as 2.07e10 and 20700.
    static constexpr Defaults table[4] = {
        {3000000, 600, 0.09375, 900, 300000, 100, 4000, 1e-5},
        {3000000, 50, 1.125, 900, 300000, 100, 4000, 1e-5},
        {2.07e10, 15.24, 25448, 6200000, 2.07e9, 689475.7, 27579028, 1e-6},
        {20700, 15.24, 0.025448, 6.2, 2070, 0.6894757, 27.579028, 1e-6},
    };
    if (model.unitSystem < 0 || model.unitSystem > 3)
        return;
    const Defaults& d = table[model.unitSystem];
    model.rockModulus = d.rockModulus;
    model.laminationThickness = d.laminationThickness;
    model.verticalStressGradient = d.verticalStressGradient;
    model.abutCoalStrength = d.coalStrength;
    model.coalWizardStrength = d.coalStrength;
    model.abutSeamModulus = d.seamModulus;
    model.coalWizardModulus = d.seamModulus;
    model.calibInitialGobModulus = d.gobInitialModulus;
    model.calibGobStressLimit = d.gobStressLimit;
    model.convergenceLevel = d.convergenceLevel;
}

void RecountMaterials(ModelRecord& model)
{
    // The cap keeps the index inside the fixed arrays even if materialCount is larger.
    const int limit = std::min(model.materialCount, kMaxMaterials);
    int index = 0;

    int coal = 0;
    for (; index < limit && model.materialType[index] >= 1 && model.materialType[index] <= 3; ++index) {
        if (model.materialParam[index][0] != 0) {
            ++coal;
            model.coalMaterialCount = coal;
        }
    }

    int gob = 0;
    // The index carries on from where the coal run stopped. With non-zero first parameters, types
    // 1, 2, 4, 1 count two coals and one gob; the last coal is not reached.
    for (; index < limit && model.materialType[index] >= 4 && model.materialType[index] <= 6; ++index) {
        if (model.materialParam[index][0] != 0) {
            ++gob;
            model.gobCount = gob;
        }
    }

    model.definedMaterialCount = model.coalMaterialCount + model.gobCount;
}

// 1 gives 'A', 26 'Z', 27 'a' and 52 'z'. The range is not checked, so the caller must keep to it.
char MaterialCodeOf(int materialNumber)
{
    if (materialNumber <= 26)
        return static_cast<char>('A' + materialNumber - 1);
    return static_cast<char>('a' + materialNumber - 27);
}

int MaterialIndexOfCode(char code)
{
    if (code >= 'A' && code <= 'Z')
        return code - 'A';
    if (code >= 'a' && code <= 'z')
        return code - 'a' + 26;
    if (code == kOpenCode)
        return kOpenCodeIndex;
    // Such a value can look like a material index: '0' gives 48, the same as 'w'. Ask IsGridCode
    // first where the character may be foreign.
    return static_cast<unsigned char>(code);
}

bool IsGridCode(char code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == kOpenCode; }

}  // namespace quarvex
