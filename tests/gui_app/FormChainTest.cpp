#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormChain.h"
#include "gui/app/FormChainRules.h"
#include "gui/app/FormDialog.h"
#include "gui/app/Resources.h"

#include <QFile>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace quarvex {
namespace {

using namespace command;

// Stands in for any form of the chain: it edits one number, which its
// binding copies from and back to maxIterations.
class ChainStandInForm : public FormDialog {
public:
    ChainStandInForm(Prompt& prompt, int formCommand) : FormDialog(prompt), formCommand(formCommand) {}
    const int formCommand;
    int value = 0;
};

// Captures the command id by value because the binding outlives this call. No changedModel is
// given here; the grid editor test below covers a binding that has one.
FormCommand StandIn(int formCommand)
{
    return BindForm<ChainStandInForm>({
        .make =
            [formCommand](const FormContext& c) { return std::make_unique<ChainStandInForm>(c.prompt, formCommand); },
        .copyIn = [](const ModelRecord& m, ChainStandInForm& f) { f.value = m.maxIterations; },
        .copyBack = [](const ChainStandInForm& f, int, ModelRecord& m) { m.maxIterations = f.value; },
    });
}

// Plays the user: each form that opens is answered by the next line of the
// script, which may change the form's value first.
class ScriptedHost : public FormChainHost {
public:
    // One answer of the user: the form expected next, the result it ends with and, if not
    // negative, the value typed before it ends.
    struct Line {
        int formCommand;
        int result;
        int typedValue = -1;  // -1: leave the value alone
    };
    // What the host found when a form opened. The defaulted comparison lets a test compare the
    // whole list at once.
    struct Seen {
        int formCommand;
        int valueAtOpening;
        bool operator==(const Seen&) const = default;
    };

    explicit ScriptedHost(std::vector<Line> script) : script_(script.begin(), script.end()) {}

    // Takes one script line per form. A form that does not match fails the test and is answered
    // with Cancel, and the line it did not match stays in the script.
    int execute(QDialog& dialog) override
    {
        auto& form = dynamic_cast<ChainStandInForm&>(dialog);
        // Recorded before the typed value is applied, so valueAtOpening is what copyIn delivered.
        seen.push_back({form.formCommand, form.value});
        // The empty test must come first, because front() on an empty deque is undefined.
        if (script_.empty() || script_.front().formCommand != form.formCommand) {
            ADD_FAILURE() << "unexpected form " << form.formCommand;
            return kFormCancel;
        }
        const Line line = script_.front();
        script_.pop_front();
        if (line.typedValue >= 0)
            form.value = line.typedValue;
        return line.result;
    }
    void openHelp(const QString& topic) override
    {
        ++helpOpened;
        helpTopic = topic;
    }
    // Counts the reports of a changed model, so tests can tell a confirmation that altered
    // something from one that did not.
    void modelChanged() override { ++changes; }

    bool scriptDone() const { return script_.empty(); }
    std::vector<int> formsOpened() const
    {
        std::vector<int> forms;
        for (const auto& s : seen)
            forms.push_back(s.formCommand);
        return forms;
    }

    std::vector<Seen> seen;
    int helpOpened = 0;
    QString helpTopic;
    int changes = 0;

private:
    std::deque<Line> script_;
};

// Binds the project, seam, rock mass, wizard, material, control and option forms. The grid editor
// is left out and is added by the test that needs it.
FormCommandTable AllStandIns()
{
    FormCommandTable table;
    for (int c : {kProjectParameters, kSeamGeometry, kRockMass, kAbutmentExtentWizard, kCalibrationWizard,
                  kMaterialWizard, kMaterialEditor, kProgramControls, kOffSeamPlane, kFaultPlane, kLocalMineStiffness})
        table[c] = StandIn(c);
    return table;
}

class FormChainTest : public ::testing::Test {
protected:
    // Each call builds a new chain around the fixture's model, so what one run leaves for the next
    // is in the model and the host. The table is taken by value because the chain takes it over by
    // move; a test can pass the same table again.
    int run(int formCommand, ScriptedHost& host, FormCommandTable table = AllStandIns())
    {
        FormChain chain(model, std::move(table), host);
        return chain.run(formCommand, FormContext{nullptr, prompt, {}});
    }

    ModelRecord model;
    ScriptedPrompt prompt;
};

TEST_F(FormChainTest, ANewModelRunsThroughEveryFormTheOptionFlagsAskFor)
{
    for (int flags = 0; flags < 8; ++flags) {
        // The three low bits of flags are the options, giving all eight combinations. For example,
        // 5 turns on off-seam and local mine stiffness but not the fault plane, so seven forms are
        // expected.
        const bool offSeam = flags & 1, fault = flags & 2, lms = flags & 4;
        SCOPED_TRACE(::testing::Message() << "off-seam " << offSeam << " fault " << fault << " lms " << lms);
        // Starts each combination from a new model, so that the project form's confirmation counts
        // as the first one again.
        model = ModelRecord{};
        model.offSeamEnabled = offSeam;
        model.faultEnabled = fault;
        model.lmsEnabled = lms;

        // These five forms open whatever the options say. Seam geometry and program controls use
        // their own result codes for going on. The optional forms must follow in the order of the
        // pushes below.
        std::vector<ScriptedHost::Line> script = {{kProjectParameters, kFormNextForm},
                                                  {kSeamGeometry, kSeamGeometryNextForm},
                                                  {kRockMass, kFormNextForm},
                                                  {kMaterialWizard, kFormNextForm},
                                                  {kProgramControls, kProgramControlsNextForm}};
        if (offSeam)
            script.push_back({kOffSeamPlane, kFormNextForm});
        if (fault)
            script.push_back({kFaultPlane, kFormNextForm});
        if (lms)
            script.push_back({kLocalMineStiffness, kFormNextForm});
        std::vector<int> expected;
        for (const auto& line : script)
            expected.push_back(line.formCommand);

        ScriptedHost host(script);
        EXPECT_EQ(run(kProjectParameters, host), kFormNextForm);
        EXPECT_EQ(host.formsOpened(), expected);
        EXPECT_TRUE(host.scriptDone());
        // The stand-ins take back what they were given: only the project
        // form's first confirmation (unit defaults, the form's flag) changes
        // the model.
        EXPECT_EQ(host.changes, 1);
    }
}

// The value goes 10, 11, 12: each form opens with what the one before it left in the model. The 13
// typed into the rock mass form is dropped by Cancel, so the model keeps 12 and two changes are
// reported.
TEST_F(FormChainTest, TheNextFormOpensWithTheValuesJustTakenBackAndCancelTakesNothing)
{
    model.maxIterations = 10;
    ScriptedHost host({{kProjectParameters, kFormNextForm, 11},
                       {kSeamGeometry, kSeamGeometryNextForm, 12},
                       {kRockMass, kFormCancel, 13}});
    run(kProjectParameters, host);
    EXPECT_EQ(host.seen,
              (std::vector<ScriptedHost::Seen>{{kProjectParameters, 10}, {kSeamGeometry, 11}, {kRockMass, 12}}));
    EXPECT_EQ(model.maxIterations, 12);
    EXPECT_EQ(host.changes, 2);
}

// The typed 99 must not reach the model, which keeps 10. The rock mass form has its own help code,
// because the numbers it shares with other forms mean something else there.
TEST_F(FormChainTest, HelpResultsOpenTheFormsPageTakeNothingBackAndEndTheChain)
{
    struct Case {
        int formCommand;
        int helpResult;
    };
    for (const Case c :
         {Case{kProjectParameters, kFormHelp}, Case{kSeamGeometry, kFormHelp}, Case{kRockMass, kRockMassHelp},
          Case{kMaterialWizard, kFormHelp}, Case{kMaterialEditor, kFormHelp}, Case{kProgramControls, kFormHelp},
          Case{kOffSeamPlane, kFormHelp}, Case{kFaultPlane, kFormHelp}, Case{kLocalMineStiffness, kFormHelp},
          Case{kAbutmentExtentWizard, kFormHelp}, Case{kCalibrationWizard, kFormHelp}}) {
        InitResources();
        SCOPED_TRACE(c.formCommand);
        model = ModelRecord{};
        model.maxIterations = 10;
        ScriptedHost host({{c.formCommand, c.helpResult, 99}});
        run(c.formCommand, host);
        EXPECT_EQ(host.helpOpened, 1);
        EXPECT_EQ(host.helpTopic, QString::fromLatin1(HelpTopicOf(c.formCommand)));
        // The topic must also name a page that exists among the Qt resources, so a wrong or
        // missing page name fails here.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + host.helpTopic)) << host.helpTopic.toStdString();
        EXPECT_EQ(model.maxIterations, 10);
        EXPECT_EQ(host.formsOpened().size(), 1u);
        EXPECT_EQ(host.changes, 0);
    }
}

// The values run 0, 1, 2, 3, then 5. Leaving the rock mass form for a wizard takes its value back
// first, so the wizard opens with it; the 4 typed into the cancelled calibration wizard is lost,
// and the form returns showing 3.
TEST_F(FormChainTest, TheRockMassFormComesBackAfterEitherWizard)
{
    model.maxIterations = 0;
    ScriptedHost host({{kRockMass, kRockMassAbutmentWizard, 1},
                       {kAbutmentExtentWizard, kFormOk, 2},
                       {kRockMass, kRockMassCalibrationWizard, 3},
                       {kCalibrationWizard, kFormCancel, 4},
                       {kRockMass, kFormOk, 5}});
    run(kRockMass, host);
    EXPECT_TRUE(host.scriptDone());
    EXPECT_EQ(host.helpOpened, 0) << "the wizard result 4 of the rock-mass form is not its help";
    EXPECT_EQ(host.seen[4].valueAtOpening, 3) << "the cancelled calibration wizard took nothing back";
    EXPECT_EQ(model.maxIterations, 5);
    EXPECT_EQ(model.abutWizardUsed, 1);
}

// Confirming the calibration wizard and cancelling the abutment wizard must both leave the flag at
// 0; it takes a confirmed abutment wizard to set it.
TEST_F(FormChainTest, OnlyTheAbutmentWizardMarksItselfUsed)
{
    ScriptedHost host({{kRockMass, kRockMassCalibrationWizard},
                       {kCalibrationWizard, kFormOk},
                       {kRockMass, kRockMassAbutmentWizard},
                       {kAbutmentExtentWizard, kFormCancel},
                       {kRockMass, kFormCancel}});
    run(kRockMass, host);
    EXPECT_TRUE(host.scriptDone());
    EXPECT_EQ(model.abutWizardUsed, 0);
}

// The first confirmation of the project form loads the defaults of the unit
// system just chosen; later ones only relabel.
TEST_F(FormChainTest, TheFirstConfirmedProjectFormAppliesTheUnitDefaultsOnce)
{
    // The table holds just the project form, so no other form can open. Its value is bound to
    // unitSystem here, which makes the typed number the chosen unit system.
    FormCommandTable table;
    table[kProjectParameters] = BindForm<ChainStandInForm>({
        .make = [](const FormContext& c) { return std::make_unique<ChainStandInForm>(c.prompt, kProjectParameters); },
        .copyIn = [](const ModelRecord& m, ChainStandInForm& f) { f.value = m.unitSystem; },
        .copyBack = [](const ChainStandInForm& f, int, ModelRecord& m) { m.unitSystem = f.value; },
    });
    ApplyUnitDefaults(model);

    // A cancelled form neither sets the flag nor changes the defaults, so the next confirmation
    // still counts as the first.
    ScriptedHost cancelled({{kProjectParameters, kFormCancel, 3}});
    run(kProjectParameters, cancelled, table);
    EXPECT_EQ(model.projectParametersSet, 0);
    EXPECT_EQ(model.rockModulus, 3000000);

    // The unit system has to be copied back before the defaults are loaded, or those of the old
    // system would be used. 20700 is the MPa default itself, not the 3000000 psi modulus
    // converted, which would be about 20684.
    ScriptedHost first({{kProjectParameters, kFormOk, 3}});
    run(kProjectParameters, first, table);
    EXPECT_EQ(model.unitSystem, 3);
    EXPECT_EQ(model.projectParametersSet, 1);
    EXPECT_EQ(model.rockModulus, 20700);

    // The flag is now set, so going back to system 0 changes the unit system but leaves the
    // modulus at 20700.
    ScriptedHost second({{kProjectParameters, kFormOk, 0}});
    run(kProjectParameters, second, table);
    EXPECT_EQ(model.unitSystem, 0);
    EXPECT_EQ(model.rockModulus, 20700);
}

TEST_F(FormChainTest, TheChainStopsAtAFormThatIsNotThereAndABindingMayKeepTheModelUnchanged)
{
    FormCommandTable table = AllStandIns();
    table.erase(kRockMass);
    // Without a copyIn the form keeps its own value 0, so changedModel answers false. copyBack
    // still runs and writes to the model, which is how the test separates taking values back from
    // reporting a change.
    table[kEditGrids] = BindForm<ChainStandInForm>({
        .make = [](const FormContext& c) { return std::make_unique<ChainStandInForm>(c.prompt, kEditGrids); },
        .copyBack = [](const ChainStandInForm&, int, ModelRecord& m) { m.gridDefined = 1; },
        .changedModel = [](const ChainStandInForm& f, int) { return f.value != 0; },
    });

    // The grid editor's line waits in the script during the first two runs, since the missing rock
    // mass form never reaches the host.
    ScriptedHost host({{kSeamGeometry, kSeamGeometryNextForm}, {kEditGrids, kGridEditorClosed, 0}});
    run(kSeamGeometry, host, table);
    EXPECT_EQ(host.formsOpened(), std::vector<int>{kSeamGeometry});
    // Starting directly at a form that is not in the table opens nothing and returns 0.
    EXPECT_EQ(run(kRockMass, host, table), 0);

    // Resets the count so that it covers the grid editor's run alone.
    host.changes = 0;
    run(kEditGrids, host, table);
    EXPECT_EQ(model.gridDefined, 1);
    EXPECT_EQ(host.changes, 0);
    EXPECT_EQ(host.helpOpened, 0) << "the grid editor's 4 is its ordinary end";
}

}  // namespace
}  // namespace quarvex
