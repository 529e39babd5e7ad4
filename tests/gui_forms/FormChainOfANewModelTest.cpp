/*
 * Runs three forms in a row on one model, with a scripted user who fills in each and presses Next
 * Form. RunChain starts at the project parameters, and the host picks the step that belongs to the
 * form being opened. Later steps check values that earlier ones put into the model, so the order
 * of the steps matters.
 */
#include "support/FormChainDriver.h"
#include "core/model/ModelOperations.h"
#include "gui/app/CommandIds.h"

#include <QRadioButton>

namespace quarvex {
namespace {

using namespace testing;
using namespace command;

// A new model entered in one run: each Next Form opens the next form with
// the values just confirmed (here the unit defaults of the chosen system
// and the number of seams).
TEST(FormChainOfANewModel, NextFormLeadsFromProjectParametersThroughSeamGeometryToRockMass)
{
    ModelRecord model;
    ApplyUnitDefaults(model);
    ScriptedPrompt prompt;

    UserHost host({
        {kProjectParameters,
         [](QDialog& form) {
             Tick(Child<QRadioButton>(form, "unitSystem3"));
             TypeAndLeave(Field(form, "seamCount"), "2");
             Click(form, "Next Form");
         }},
        {kSeamGeometry,
         [](QDialog& form) {
             EXPECT_EQ(Field(form, "elementWidth")->text(), "3");
             Type(Field(form, "seamDepth"), "300");
             Type(Field(form, "seamThickness"), "2.5");
             // The spinner moves on to seam 2 between the two entries; without it 320 and 1.8
             // would replace the values just typed for seam 1.
             Spin(form, "currentSeamSpinner", QAbstractSlider::SliderSingleStepAdd);
             Type(Field(form, "seamDepth"), "320");
             Type(Field(form, "seamThickness"), "1.8");
             Click(form, "Next Form");
         }},
        {kRockMass,
         [](QDialog& form) {
             EXPECT_EQ(Field(form, "rockModulus")->text(), "20700");
             Click(form, "Next Form");
         }},
    });
    // The list ends with the rock mass form, whose own Next Form result is what the chain returns.
    EXPECT_EQ(RunChain(model, prompt, kProjectParameters, host, {kProjectParameters, kSeamGeometry, kRockMass}),
              kFormNextForm);

    EXPECT_EQ(host.formsOpened,
              (std::vector<std::string>{"General  Model Information", "Seam Geometry Boundary Conditions",
                                        "OverBurden / Rock Mass Parameters"}));
    EXPECT_TRUE(prompt.texts().empty());
    EXPECT_EQ(model.unitSystem, 3);
    EXPECT_EQ(model.seamCount, 2);
    EXPECT_EQ(model.elementWidth, 3);
    // The seam arrays are read by seam number, so element 1 belongs to the first seam.
    EXPECT_EQ(model.seamDepth[1], 300);
    EXPECT_EQ(model.seamThickness[2], 1.8);
    EXPECT_EQ(model.rockModulus, 20700);
}

}  // namespace
}  // namespace quarvex
