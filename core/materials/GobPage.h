#pragma once
// The strain-hardening gob page of the material wizard: the model values it
// is given, its copy of the sheet's working table, its own field values and
// the gob records it keeps, one per gob number. Each gob number n writes one
// strain-hardening material into the slot right after the coal materials
// plus n - 1, whose final modulus comes from the 2-D laminated model.

#include "core/materials/WizardSheet.h"
#include "core/model/ModelRecord.h"

#include <array>
#include <string>

namespace quarvex {

// Poisson's ratio of every gob material the page writes.
inline constexpr double kGobPoissonsRatio = 0.33;

struct GobPage {
    // Model values, read-only on the page.
    int32_t unitSystem = 0;
    int32_t seamCount = 1;
    double rockModulus = 0;
    double rockPoissonsRatio = 0;
    double laminationThickness = 0;
    double verticalStressGradient = 0;
    int32_t laminationWizardKind = 0;  // 0 "Stress", 1 "Displacement"
    double calibFinalGobModulus = 0;
    std::string projectFolder;
    // The page's own copies of the seam geometry, seams 1..4.
    SeamArray seamDepth{1.0, 1.0, 1.0, 1.0, 1.0};
    SeamArray seamThickness{1.0, 1.0, 1.0, 1.0, 1.0};

    // Copy of the sheet's working state, taken when the page becomes active
    // and handed back by Define Set.
    MaterialTable table;
    SetLayout sets;
    std::array<GobRecord, kMaxMaterials> gob{};

    // Field values.
    int currentSeam = 1;
    double currentThickness = 1;
    double currentDepth = 1;
    double coalModulus = 300000;
    double coalPlasticModulus = 0;
    double coalStrength = 900;
    double gobWidth = 1;  // exactly 1: no width entered yet
    double suggestedLoad = 0.2;
    int useSuggestedLoad = 0;
    double loadOnGob = 0.2;  // percent of the overburden stress
    double gobInitialModulus = 100;
    double gobUpperLimitStress = 4000;
    double gobHeightFactor = 1;
    double finalGobModulus = 300000;
    int gobMaterialsToDefine = 1;
    int currentGob = 1;
    int largestGob = 1;
};

// The page as the wizard command builds it from the model. The gob page
// defaults of the model stand in for the width of gob, the use-suggested
// flag and the load; the model keeps its load as a fraction while the page
// works in percent.
GobPage GobPageOf(const ModelRecord& model);

// Opening the page: the unit system's coal and gob start values, seam 1,
// and the largest gob number. True when the page should show gob record 1
// because the sheet already holds gob materials made with it; the number of
// gob materials to define then covers every gob material already defined.
bool OpenGobPage(GobPage& page, const WizardSheet& sheet);

// The page becomes the current tab: it takes the sheet's table, set rows
// and counts.
void ActivateGobPage(GobPage& page, const WizardSheet& sheet);

// 0-based material slot of gob number n: right after the coal materials.
int GobSlotOf(const GobPage& page, int gobNumber);

// What the page shows when gob number n becomes current.
enum class GobReload {
    Nothing,   // the slot holds a coal material or lies outside the table
    NewGob,    // the slot is empty: a new gob starts from the page's values
    SavedGob,  // the slot holds a gob material: its record is shown
};
// A new gob starts with no width entered and the unit system's start value
// of the final modulus (the page's values are changed here).
GobReload ReloadGob(GobPage& page, int gobNumber);

// OK or Next Form of the wizard: the model receives the gob page's record of
// every gob material of the sheet (the sheet's state is applied first).
void ApplyGobRecords(const std::array<GobRecord, kMaxMaterials>& records, ModelRecord& model);

}  // namespace quarvex
