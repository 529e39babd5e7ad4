#include "support/GuiWait.h"
#include "WizardDriver.h"

#include "core/model/ModelOperations.h"
#include "gui/app/FormChain.h"
#include "gui/app/FormDialog.h"
#include "gui/calc/CalibrationWizard.h"
#include "gui/calc/AbutmentExtentWizard.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace quarvex {
namespace {

using namespace wizard;
using namespace command;

// Stands in for the rock-mass form, which is the only way into the wizards:
// it notes what the model held when it opened and ends with the next
// scripted result.
class StandInRockMass : public FormDialog {
public:
    using FormDialog::FormDialog;
    // Filled by the copyIn of the command table, which has to run before the host executes the
    // form.
    double laminationThicknessAtOpening = 0;
};

// The defaulted comparison lets a test compare the whole list of openings at once, exact to the
// last bit.
struct RockMassOpening {
    double laminationThickness;
    bool operator==(const RockMassOpening&) const = default;
};

// Runs the forms as the document does: the rock-mass stand-in answers from
// its script, a wizard is shown and the user's actions are played on it.
class WizardHost : public FormChainHost {
public:
    using Actions = std::function<void(QDialog&)>;

    WizardHost(std::deque<int> rockMassResults, Actions wizardActions)
        : rockMassResults_(std::move(rockMassResults)), wizardActions_(std::move(wizardActions))
    {
    }

    int execute(QDialog& form) override
    {
        if (auto* rockMass = dynamic_cast<StandInRockMass*>(&form)) {
            rockMassOpenings.push_back({rockMass->laminationThicknessAtOpening});
            // An exhausted script means the chain opened the form unexpectedly. Answering Cancel
            // avoids reading from an empty queue.
            if (rockMassResults_.empty()) {
                ADD_FAILURE() << "the rock-mass form opened once too often";
                return kFormCancel;
            }
            const int result = rockMassResults_.front();
            rockMassResults_.pop_front();
            return result;
        }
        wizardsOpened.push_back(dynamic_cast<AbutmentExtentWizard*>(&form) ? kAbutmentExtentWizard
                                                                           : kCalibrationWizard);
        // open() returns at once, unlike exec(), so the actions can be played from here without a
        // nested event loop.
        form.open();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form, kWindowWaitMs));
        wizardActions_(form);
        if (form.isVisible()) {
            ADD_FAILURE() << "the wizard stayed open";
            // Closes a wizard the actions left open, so that it still has a result to return.
            form.done(kFormCancel);
        }
        return form.result();
    }
    void openHelp(const QString& topic) override
    {
        ++helpOpened;
        helpTopic = topic;
    }
    void modelChanged() override { ++changes; }

    std::vector<RockMassOpening> rockMassOpenings;
    std::vector<int> wizardsOpened;
    int helpOpened = 0;
    QString helpTopic;
    int changes = 0;

private:
    std::deque<int> rockMassResults_;
    Actions wizardActions_;
};

FormCommandTable WizardsBehindAStandInRockMass()
{
    FormCommandTable table = ProgramFormCommands();
    table[kRockMass] = BindForm<StandInRockMass>({
        .make = {},
        .copyIn = [](const ModelRecord& m,
                     StandInRockMass& f) { f.laminationThicknessAtOpening = m.laminationThickness; },
        .copyBack = {},
        .changedModel = [](const StandInRockMass&, int) { return false; },
    });
    return table;
}

class WizardChain : public ::testing::Test {
protected:
    WizardChain()
    {
        // The unit system is set before the defaults that depend on it, and the test's own values
        // come last so that the defaults cannot overwrite them.
        model.unitSystem = 1;
        ApplyUnitDefaults(model);
        model.seamDepth[1] = 1000;
        model.seamThickness[1] = 6;
        model.abutGobWidth = 600;
        model.abutLoadExtent = 150;
        model.abutCalculatedYieldZone = 30;
        model.abutUseCalculatedYieldZone = 0;
        model.abutYieldZoneWidth = 20;
    }

    void run(WizardHost& host)
    {
        FormChain chain(model, WizardsBehindAStandInRockMass(), host);
        chain.run(kRockMass, FormContext{nullptr, prompt, {}});
    }

    ModelRecord model;
    ScriptedPrompt prompt;
};

TEST_F(WizardChain, OkTakesTheThicknessIntoTheModelAndTheRockMassFormOpensWithIt)
{
    struct Case {
        int wizardResult;  // the rock-mass form's result that opens the wizard
        int wizardCommand;
    };
    for (const Case c : {Case{4, kAbutmentExtentWizard}, Case{6, kCalibrationWizard}}) {
        SCOPED_TRACE(c.wizardCommand);
        // Set again in each round, since the round before stored its calculated thickness here.
        model.laminationThickness = 50;
        QString shown;
        WizardHost host({c.wizardResult, kFormOk}, [&shown](QDialog& wizard) {
            Press(Child<QAbstractButton>(wizard, "calculateThickness"));
            // Read before OK closes the wizard. The model must end up with this displayed value,
            // not with a more precise one.
            shown = Text(wizard, "laminationThickness");
            Press(Button(wizard, "OK"));
        });
        run(host);
        const double thickness = shown.toDouble();
        ASSERT_GT(thickness, 0);
        EXPECT_NE(thickness, 50);
        EXPECT_EQ(host.wizardsOpened, std::vector<int>{c.wizardCommand});
        EXPECT_EQ(host.rockMassOpenings, (std::vector<RockMassOpening>{{50}, {thickness}}));
        EXPECT_EQ(model.laminationThickness, thickness);
        EXPECT_EQ(host.changes, 1);
        EXPECT_EQ(host.helpOpened, 0);
    }
    // Calibration runs second and leaves this flag alone, so the 1 from the abutment round must
    // survive it.
    EXPECT_EQ(model.abutWizardUsed, 1);
}

// A thickness is calculated first, so there is a result to throw away. Cancel returns to the
// rock-mass form with the old 50; Help ends the chain after one opening.
TEST_F(WizardChain, CancelChangesNothingAndHelpOpensTheIndexInsteadOfTheRockMassForm)
{
    struct Case {
        int wizardResult;
        const char* button;
        std::vector<RockMassOpening> rockMassOpenings;
        int helpOpened;
    };
    const Case cases[] = {
        {4, "Cancel", {{50}, {50}}, 0},
        {6, "Cancel", {{50}, {50}}, 0},
        {4, "Help", {{50}}, 1},
        {6, "Help", {{50}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wizardResult << " " << c.button);
        model.laminationThickness = 50;
        const ModelRecord before = model;
        std::deque<int> rockMassResults{c.wizardResult};
        // Only Cancel gets a second answer. After Help the script is empty, so reopening the
        // rock-mass form would be reported as a failure.
        if (c.helpOpened == 0)
            rockMassResults.push_back(kFormOk);
        WizardHost host(rockMassResults, [&c](QDialog& wizard) {
            Press(Child<QAbstractButton>(wizard, "calculateThickness"));
            Press(Button(wizard, c.button));
        });
        run(host);
        EXPECT_EQ(host.rockMassOpenings, c.rockMassOpenings);
        EXPECT_EQ(host.helpOpened, c.helpOpened);
        EXPECT_EQ(host.changes, 0);
        EXPECT_EQ(model.laminationThickness, 50);
        EXPECT_EQ(model.abutWizardUsed, before.abutWizardUsed);
        EXPECT_EQ(model.abutLaminationThickness, before.abutLaminationThickness);
        EXPECT_EQ(model.calibLaminationThickness, before.calibLaminationThickness);
    }
}

}  // namespace
}  // namespace quarvex
