#pragma once
// The model record: everything Quarvex holds about one project. It is the
// content of one input file plus the working state that forms and wizards
// keep between their openings. A plain aggregate; the code grids are not in
// it (they live in the per-step seam-code files).

#include <array>
#include <cstdint>
#include <string>

namespace quarvex {

inline constexpr int kMaxSeams = 4;
inline constexpr int kMaxMaterials = 52;
inline constexpr int kMaxSteps = 20;
inline constexpr int kMaxSets = 10;
inline constexpr int kMaxPillars = 5;
inline constexpr int kMaterialSlots = 5;

// The values of laminationWizardKind: the method of the lamination
// thickness wizard, and with it the source of the gob's final modulus.
inline constexpr int32_t kStressLaminationMethod = 0;
inline constexpr int32_t kDisplacementLaminationMethod = 1;

// Per-seam arrays are indexed by seam number 1..4; element 0 is not used.
using SeamArray = std::array<double, kMaxSeams + 1>;

// Elastic-plastic coal set record.
struct EpSet {
    int32_t epSeamNumber = 0;
    int32_t epSetNumber = 0;
    double epCoalModulus = 0;
    double epPlasticModulus = 0;
    double epCoalStrength = 0;
    int32_t epYieldZones = 0;

    friend bool operator==(const EpSet&, const EpSet&) = default;
};

// Strain-softening coal set record.
struct SsSet {
    int32_t ssSeamNumber = 0;
    int32_t ssSetNumber = 0;
    double ssCoalModulus = 0;
    double ssResidualStrainFactor = 0;
    double ssParamA = 0;
    double ssParamB = 0;
    double ssStrengthDropPercent = 0;
    double ssPillarWidth = 0;
    double ssPillarLength = 0;
    double ssCoalStrength = 0;
    int32_t ssYieldZones = 0;  // working state only, not in the input file
    int32_t ssMode = 0;        // 1 default, 2 calculated, 3 specified value

    friend bool operator==(const SsSet&, const SsSet&) = default;
};

// Strain-hardening gob record, one per gob material.
struct GobRecord {
    int32_t gobSeamNumber = 1;  // working state only, not in the input file
    int32_t gobMaterialsToDefine = 0;
    int32_t gobNumber = 0;
    double gobCoalModulus = 0;
    double gobCoalPlasticModulus = 0;
    double gobCoalStrength = 0;
    double gobWidth = 1.0;
    double gobUseSuggestedLoad = 1.0;  // 0 or 1 held as a real, as in the file
    double gobLoad = 0;
    double gobInitialModulus = 0;
    double gobUpperLimitStress = 0;
    double gobHeightFactor = 0;
    double gobFinalModulus = 0;
    double gobSeamThickness = 0;
    double gobSeamDepth = 0;

    friend bool operator==(const GobRecord&, const GobRecord&) = default;
};

struct ModelRecord {
    // Project.
    std::string projectTitle = "UNTITLED";
    int32_t seamCount = 1;
    int32_t unitSystem = 0;
    int32_t materialCount = 1;
    int32_t stepCount = 1;
    int32_t offSeamEnabled = 0;
    int32_t faultEnabled = 0;
    int32_t lmsEnabled = 0;
    int32_t fileFormatVersion = 4;

    // Rock mass.
    double rockModulus = 0;
    double rockPoissonsRatio = 0.25;
    double laminationThickness = 0;
    double verticalStressGradient = 0;
    int32_t laminationWizardKind = 0;

    // Abutment-extent wizard state.
    double abutSeamThickness = 1.0;
    double abutSeamDepth = 1.0;
    double abutSeamModulus = 0;
    double abutGobWidth = 1.0;
    double abutCoalStrength = 0;
    double abutSuggestedExtent = 0;
    double abutLoadExtent = 0;
    double abutLoadPortion = 0.9;
    double abutCalculatedYieldZone = 1.0;
    double abutYieldZoneWidth = 0;
    double abutLaminationThickness = 0;
    int32_t abutUseSuggestedExtent = 1;
    int32_t abutUseCalculatedYieldZone = 1;
    int32_t abutUseSuggestedLoad = 1;
    double abutSuggestedLoadPercent = 0.8;
    double abutLoadPercent = 0;
    uint8_t abutWizardUsed = 0;
    double abutmentAngle = 21.0;  // degrees; never written to the file

    // Calibration wizard state.
    int32_t calibrationMethod = 0;
    double calibOverburdenStress = 1.0;
    double calibPanelWidth = 1.0;
    double calibPanelLength = 1.0;
    double calibHardRockPercent = 0;
    double calibSubsidenceFactor = 0;
    double calibLaminationThickness = 0;
    double calibInitialGobModulus = 0;
    double calibGobStressLimit = 0;
    double calibGobHeightFactor = 1.0;
    double calibFinalGobModulus = 0;
    double calibSubsidexOffset = 0;
    double calibOffsetPercent = 0;
    double calibVelnarOffset = 0;
    double calibMeasuredSubsidenceFactor = 0;
    double calibMeasuredDrawAngle = 0;

    // In-seam materials: material number n is element n-1.
    std::array<int32_t, kMaxMaterials> materialType{};
    std::array<std::array<double, kMaterialSlots>, kMaxMaterials> materialParam{};
    int32_t elasticSecondIsPoisson = 1;
    int32_t coalMaterialCount = 0;
    int32_t gobCount = 0;
    int32_t definedMaterialCount = 0;

    // Wizard material sets.
    int32_t materialSetCount = 1;
    std::array<double, kMaxSets> materialSetFirst{};
    std::array<double, kMaxSets> materialSetLast{};
    std::array<int32_t, kMaxSets> materialSetEnd{};
    std::array<EpSet, kMaxSets> epSet{};
    std::array<SsSet, kMaxSets> ssSet{};

    // Gob records, one per gob number (gobCount in use).
    std::array<GobRecord, kMaxMaterials> gob{};

    // Wizard defaults handed to the coal and gob pages (never in the file).
    double coalWizardStrength = 0;
    double coalWizardModulus = 0;
    double coalWizardPoissonsRatio = 0.33;
    double coalWizardPlasticModulus = 0;
    int32_t coalWizardSetNumber = 1;
    int32_t wizardZonesPerSet = 4;
    std::array<double, 6> softeningWizardDefaults{4.0, 0, 0, 1.457, 1.2799, 0};
    double gobWizardGobWidth = 1.0;
    uint8_t gobWizardUseSuggestedLoad = 1;
    double gobWizardLoadFraction = 0.2;

    // Seam geometry.
    int32_t gridColumns = 100;
    int32_t gridRows = 100;
    double elementWidth = 10.0;
    int32_t previousGridColumns = 100;
    int32_t previousGridRows = 100;
    uint8_t gridResized = 0;
    SeamArray seamOriginX{};
    SeamArray seamOriginY{};
    SeamArray seamDepth{1.0, 1.0, 1.0, 1.0, 1.0};
    SeamArray seamThickness{};
    int32_t boundaryNorth = 0;
    int32_t boundaryEast = 0;
    int32_t boundarySouth = 0;
    int32_t boundaryWest = 0;

    // Program control.
    double overRelaxationFactor = 1.65;
    double convergenceLevel = 0;
    int32_t maxIterations = 20000;
    int32_t initialStepNumber = 1;
    int32_t freeSurfaceEffects = 0;
    int32_t energyCalculations = 0;
    int32_t multipleSeamSubsidence = 0;
    int32_t safetyFactors = 1;
    int32_t topographyFile = 0;
    int32_t roofBeamBending = 0;

    // Off-seam plane.
    uint8_t offSeamOutputStress = 0;
    uint8_t offSeamOutputDisplacement = 0;
    double offSeamOriginX = 0;
    double offSeamOriginY = 0;
    double offSeamOriginDepth = 0;
    double offSeamBlockSize = 1.0;
    double offSeamZInterval = 1.0;
    int32_t offSeamPointsX = 1;
    int32_t offSeamPointsY = 1;
    int32_t offSeamPointsZ = 1;
    int32_t offSeamPointsTotal = 1;

    // Fault plane.
    int32_t faultStrike = 0;
    int32_t faultGridIndex = 1;
    int32_t faultGridIndexNext = 2;
    int32_t faultStart = 1;
    int32_t faultEnd = 1;

    // Local mine stiffness.
    int32_t lmsPillarCount = 1;
    std::array<int32_t, kMaxPillars> lmsPillarX{1, 1, 1, 1, 1};
    std::array<int32_t, kMaxPillars> lmsPillarY{1, 1, 1, 1, 1};

    // Files and working state.
    std::string inputFilePath;
    std::string inputFileName;
    std::string projectFolder;  // ends with the native separator
    // The running program's private folder of seam-code files, with its
    // trailing separator; set by the owner of that folder (the document, a
    // batch command). Empty: the model has no step files.
    std::string stepFolder;
    std::string welcomeText = "Welcome to Quarvex 4.0";
    uint8_t hasFile = 0;
    uint8_t gridDefined = 0;
    uint8_t projectParametersSet = 0;

    // Field by field; what tells a confirmed form that left the model as it
    // was from one that changed it.
    friend bool operator==(const ModelRecord&, const ModelRecord&) = default;
};

// Fixed unit constants.
inline constexpr double inchesPerFoot = 12.0;
inline constexpr double inchesPerMetre = 39.37007874015748;
inline constexpr double feetPerMetre = 3.280839895013123;
inline constexpr double metresPerFoot = 0.3048;
inline constexpr double pascalsPerPsi = 6894.757293;
inline constexpr double megapascalsPerPsi = 0.006894759086775369;
inline constexpr int32_t pascalsPerMegapascal = 1000000;

}  // namespace quarvex
