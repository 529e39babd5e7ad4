/*
 * Defines coal material sets through the wizard and checks what reaches the page, the shared sheet
 * and finally the model. DefineCoalSet places a set after its predecessor, asks its questions
 * through the prompt, writes the page and, once the last question is confirmed, publishes to the
 * sheet. ActivateCoalPage brings the sheet's state into a page, so sets made on one page are seen
 * by the next. ApplyWizardSheet copies the sheet and the matching per-set records into the model.
 * Scripted answers decide how far each definition gets.
 */
#include "core/materials/SetDefinition.h"
#include "core/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// Zone materials that record their distance from the rib in k0.
SetMaterials DistanceMaterials()
{
    // The first two numbers are the elastic values of the core material and 3 is the type given to
    // the zone materials. Since slot 0 holds the distance, a test can tell from the table which
    // ring a material was made for.
    return {300000, 0.33, 3, [](double distance, MaterialSlots& slots) { slots[0] = distance; }};
}

struct SetDefinitionWizard {
    WizardSheet sheet;
    CoalPage page;
    // The sheet must be opened and the page built before the page is activated, because activation
    // works on both.
    SetDefinitionWizard()
    {
        ModelRecord model;
        model.elementWidth = 5;
        sheet = OpenWizardSheet(model);
        page = CoalPageOf(model);
        ActivateCoalPage(page, sheet);
    }
};

TEST(SetDefinition, FirstSetFillsTheEmptyTableFromTheCoreToTheRib)
{
    SetDefinitionWizard w;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    // Four zones make 2 * 4 + 1 = 9 materials: one elastic core, then a side and a corner material
    // for each zone.
    ASSERT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 1, 4, DistanceMaterials()), SetOutcome::Published);

    const MaterialTable& t = w.sheet.table;
    EXPECT_EQ(t.materialType[0], 1);
    EXPECT_EQ(t.materialParam[0][0], 300000);
    EXPECT_EQ(t.materialParam[0][1], 0.33);
    // "B"/"C" zone 4 (innermost) ... "H"/"I" zone 1 at the rib.
    const double sides[] = {17.5, 12.5, 7.5, 2.5};
    const double corners[] = {50.0 / 3, 35.0 / 3, 20.0 / 3, 5.0 / 3};
    // Zones run inwards from the rib but are stored from the core outwards, so f = 0 is zone 4.
    // Its side distance is 3 * 5 + 5 / 2 = 17.5 and its corner distance 3 * 5 + 5 / 3 = 50 / 3.
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(t.materialType[1 + 2 * f], 3);
        EXPECT_DOUBLE_EQ(t.materialParam[1 + 2 * f][0], sides[f]);
        EXPECT_DOUBLE_EQ(t.materialParam[2 + 2 * f][0], corners[f]);
    }
    // Index 9 is the first row after the set and must stay empty.
    EXPECT_EQ(t.materialType[9], 0);
    EXPECT_EQ(t.materialCount, 9);
    EXPECT_EQ(t.coalMaterialCount, 9);
    EXPECT_EQ(t.definedMaterialCount, 9);
    EXPECT_EQ(w.sheet.sets.materialSetEnd[0], 9);
    // Set bounds are material numbers counted from 1, while the table is indexed from 0: materials
    // 1 to 9 are rows 0 to 8.
    EXPECT_EQ(w.sheet.sets.materialSetFirst[0], 1);
    EXPECT_EQ(w.sheet.sets.materialSetLast[0], 9);
    EXPECT_EQ(w.sheet.lastSetNumber, 1);

    // Three questions, then a closing notice. The texts are compared character by character,
    // including their double spaces.
    const std::vector<std::string> expected = {
        "A total of 1 material models are presently allowed,  0 material models have already been defined, and  9 "
        "additional material models are required for this action.   --Continue?",
        "Quarvex will automatically increase the Total Numbers of In-Seam Materials from 1 to 9.   --Continue?",
        "0 COAL material models and 0 GOB material models are defined. This action will create 9 COAL material "
        "models from type A to type I ,   --Continue?",
        "9 Coal material models defined: A - I .",
    };
    EXPECT_EQ(prompt.texts(), expected);
    EXPECT_EQ(prompt.records()[2].caption, "Quarvex4.0 Preprocessor Wizard");
    EXPECT_EQ(prompt.records()[0].caption, "VLN Preprocessor Wizard");
    EXPECT_EQ(prompt.records()[3].caption, "Quarvex4.0.1");
}

TEST(SetDefinition, SecondSetFollowsAndTheNextPageStartsAfterIt)
{
    SetDefinitionWizard w;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    ASSERT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 1, 4, DistanceMaterials()), SetOutcome::Published);
    ASSERT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 2, 3, DistanceMaterials()), SetOutcome::Published);
    // Three zones need 7 materials, so set 2 takes numbers 10 to 16, rows 9 to 15, with letters J
    // to P.
    EXPECT_EQ(w.sheet.sets.materialSetEnd[1], 16);
    EXPECT_EQ(w.sheet.sets.materialSetFirst[1], 10);
    EXPECT_EQ(w.sheet.table.materialType[9], 1);
    EXPECT_EQ(w.sheet.table.materialType[15], 3);
    EXPECT_EQ(w.sheet.table.materialCount, 16);
    EXPECT_EQ(prompt.texts().back(), "7 Coal material models defined: J - P .");

    // This page starts from an empty model, so whatever it shows below can only have come from the
    // sheet on activation.
    CoalPage other = CoalPageOf(ModelRecord{});
    // The return value is the number of the next set to define: two exist, so it is 3.
    EXPECT_EQ(ActivateCoalPage(other, w.sheet), 3);
    EXPECT_EQ(other.table.materialType[15], 3);
    EXPECT_EQ(other.sets.materialSetEnd[1], 16);
}

TEST(SetDefinition, RedefiningSetOneLargerOverwritesTheStartOfSetTwo)
{
    SetDefinitionWizard w;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    DefineCoalSet(prompt, w.page, w.sheet, 1, 4, DistanceMaterials());
    DefineCoalSet(prompt, w.page, w.sheet, 2, 3, DistanceMaterials());
    // Drops the messages of the setup, so that the first text below belongs to the redefinition.
    prompt.clear();

    // Five zones need 11 materials, rows 0 to 10, but set 2 starts at row 9. Its first two rows
    // are overwritten; later sets are not moved.
    ASSERT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 1, 5, DistanceMaterials()), SetOutcome::Published);
    const auto texts = prompt.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "The Set # 1 or other material type have been defined before. Do you want to overwrite?");
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Set definition was changed and other material's sets could be affected--- Continue?"),
              texts.end());
    EXPECT_EQ(w.sheet.sets.materialSetLast[0], 11);
    EXPECT_EQ(w.sheet.sets.materialSetEnd[1], 16);  // set 2 keeps its end
    EXPECT_EQ(w.sheet.table.materialType[9], 3);    // its core is now a zone material of set 1
    // Row 10 is the last of the enlarged set, the corner material at the rib.
    EXPECT_DOUBLE_EQ(w.sheet.table.materialParam[10][0], 5.0 / 3);
}

TEST(SetDefinition, DecliningTheChangedRowStopsBeforeWriting)
{
    SetDefinitionWizard w;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    DefineCoalSet(prompt, w.page, w.sheet, 1, 4, DistanceMaterials());
    DefineCoalSet(prompt, w.page, w.sheet, 2, 3, DistanceMaterials());
    // A copy of the page, since refusal must leave the page itself unchanged and not just the
    // sheet.
    const CoalPage before = w.page;
    prompt.clear();
    // Answers are used in the order the questions come, so only the fourth question is declined.
    // Adding or removing an earlier question would make this test decline a different one.
    prompt.script({PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::No});

    EXPECT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 1, 5, DistanceMaterials()), SetOutcome::Refused);
    EXPECT_EQ(prompt.texts().back(), "Coal Material Models not created");
    EXPECT_EQ(w.page.table.materialType, before.table.materialType);
    EXPECT_EQ(w.page.table.materialCount, before.table.materialCount);
    EXPECT_EQ(w.page.sets.materialSetEnd, before.sets.materialSetEnd);
    EXPECT_EQ(w.sheet.table.materialCount, 16);
}

TEST(SetDefinition, DecliningTheLastQuestionKeepsTheSetInThePageOnly)
{
    SetDefinitionWizard w;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    // The first set asks three questions; the No falls on the last, after the page has been
    // written. That is why the outcome is NotConfirmed and not Refused.
    prompt.script({PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::No});
    EXPECT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 1, 2, DistanceMaterials()), SetOutcome::NotConfirmed);
    EXPECT_EQ(prompt.texts().back(), "Coal Material Models not created");
    // Two zones make 5 materials, so row 4 is the last one and shows that the whole set is in the
    // page.
    EXPECT_EQ(w.page.table.materialType[4], 3);
    EXPECT_EQ(w.sheet.table.materialType[0], 0);
    EXPECT_EQ(w.sheet.lastSetNumber, 0);
    EXPECT_EQ(w.sheet.sets.materialSetEnd[0], 0);
}

TEST(SetDefinition, ASetNeedsItsPredecessor)
{
    SetDefinitionWizard w;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    EXPECT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 3, 2, DistanceMaterials()), SetOutcome::Refused);
    ASSERT_EQ(prompt.records().size(), 1u);
    // With no sets at all, the message names the direct predecessor, set 2, and not set 1.
    EXPECT_EQ(prompt.records()[0].text, "Please define the materials for set # 2 ");
    EXPECT_EQ(prompt.records()[0].icon, PromptIcon::Error);
    // Numbers the pages never let through are refused without a write.
    EXPECT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 11, 2, DistanceMaterials()), SetOutcome::Refused);
    EXPECT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 1, 13, DistanceMaterials()), SetOutcome::Refused);
    EXPECT_EQ(w.page.table.materialType[0], 0);
}

TEST(SetDefinition, ShearModulusTablesGetTheirElasticMaterialsConverted)
{
    SetDefinitionWizard w;
    w.page.elasticSecondIsPoisson = 0;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    ASSERT_EQ(DefineCoalSet(prompt, w.page, w.sheet, 1, 1, DistanceMaterials()), SetOutcome::Published);
    // With the flag at 0 the second elastic value is a shear modulus, E / (2 * (1 + Poisson's
    // ratio)) = 300000 / 2.66, about 112782.
    EXPECT_DOUBLE_EQ(w.sheet.table.materialParam[0][1], 300000 / (2 * 1.33));
}

TEST(WizardSheet, OkHandsTheSheetAndTheRecordsOfEachSetsPageToTheModel)
{
    ModelRecord model;
    WizardSheet sheet = OpenWizardSheet(model);
    sheet.table.materialCount = 16;
    sheet.table.materialType[1] = 3;   // set 1: elastic-plastic zones from material index 1
    sheet.table.materialType[10] = 2;  // set 2: strain-softening zones from material index 10
    sheet.table.coalMaterialCount = 16;
    sheet.table.definedMaterialCount = 16;
    sheet.sets.materialSetCount = 2;
    sheet.sets.materialSetFirst = {1, 10};
    sheet.sets.materialSetLast = {9, 16};
    // The third end lies beyond materialSetCount = 2, so the model must receive 0 for it and not
    // 30.
    sheet.sets.materialSetEnd = {9, 16, 30};
    std::array<EpSet, kMaxSets> ep{};
    std::array<SsSet, kMaxSets> ss{};
    ep[0].epCoalStrength = 900;
    // This value and ss[0] belong to records whose kind does not match the set's zone type. They
    // are nonzero so that copying them by mistake would show up in the model.
    ep[1].epCoalStrength = 1;
    ss[0].ssParamA = 1;
    ss[1].ssParamA = 1.5;

    ApplyWizardSheet(sheet, ep, ss, model);
    EXPECT_EQ(model.materialCount, 16);
    EXPECT_EQ(model.coalMaterialCount, 16);
    EXPECT_EQ(model.materialSetCount, 2);
    EXPECT_EQ(model.materialSetEnd[1], 16);
    EXPECT_EQ(model.materialSetEnd[2], 0);  // beyond the number of sets
    EXPECT_EQ(model.epSet[0].epCoalStrength, 900);
    EXPECT_EQ(model.epSet[1].epCoalStrength, 0);
    EXPECT_EQ(model.ssSet[1].ssParamA, 1.5);
    EXPECT_EQ(model.ssSet[0].ssParamA, 0);
}

}  // namespace
}  // namespace quarvex
