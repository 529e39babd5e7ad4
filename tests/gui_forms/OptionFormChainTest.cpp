/*
 * Checks that the four option forms follow one another as the model's flags ask, open with the
 * model's values and hand edits back. A test fills model and, where it wants edits or another
 * button, plays, then calls run(), which turns plays into scripted moves for a UserHost and sends
 * a FormChain through the real forms. Afterwards the test reads the result, the model, the
 * captions in lastButtons and the host's record of opened forms, help calls and changes. So model
 * and plays must be set before run(), and the host read after it.
 */
#include "support/FormChainDriver.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormChain.h"
#include "gui/app/FormResults.h"

#include <map>
#include <optional>

namespace quarvex {
namespace {

using namespace testing;
using namespace command;

const QString kControls = "Program Control Parameters";
const QString kOffSeam = "Off-Seam Plane Characteristics";
const QString kFault = "Fault Model";
const QString kStiffness = "Local Mine Stiffness Calculations";

// Plays the user through the chain on the real forms: each form may be
// edited first, then it is closed with the named button (by default its
// last one, "Next Form" or "Finish"), whose caption is noted as it showed.
class OptionFormChainTest : public ::testing::Test {
protected:
    struct Play {
        std::function<void(QDialog&)> edit;
        QString button;  // empty: the last button
    };

    // The whole program's forms take part, so a form the chain should not
    // reach shows up (and, without moves, fails the test by staying open).
    int run(int formCommand)
    {
        // A move looks up its Play when its form opens; a form without an entry gets an empty one,
        // meaning no edit and the last button.
        std::map<int, DialogScript> moves;
        for (int id : {kProgramControls, kOffSeamPlane, kFaultPlane, kLocalMineStiffness})
            moves[id] = [this, id](QDialog& form) {
                // Noted before the edit runs, so this is the caption the form opened with.
                lastButtons.push_back(NextFormButton(form)->text());
                const Play play = plays.count(id) ? plays.at(id) : Play{};
                if (play.edit)
                    play.edit(form);
                Press(play.button.isEmpty() ? NextFormButton(form) : Button(form, play.button));
            };
        lastButtons.clear();
        // A new host for each run, so counts from an earlier run do not add up. It is a member
        // because the test still reads it when the chain is gone, and it must exist before the
        // next line uses it.
        host.emplace(std::move(moves));
        FormChain chain(model, host->watching(ProgramFormCommands()), *host);
        return chain.run(formCommand, FormContext{nullptr, prompt, {}});
    }

    ModelRecord model;
    ScriptedPrompt prompt;
    std::map<int, Play> plays;         // by form command
    std::vector<QString> lastButtons;  // the last button's caption of each form, in order
    std::optional<UserHost> host;
};

TEST_F(OptionFormChainTest, NextFormRunsThroughTheOptionalFormsTheFlagsAskForAndTheLastOneReadsFinish)
{
    // Bits 0, 1 and 2 are the three flags, which gives all eight combinations. With flags 5,
    // off-seam and lms are on, so the forms are controls, off-seam and stiffness, captioned Next
    // Form, Next Form, Finish.
    for (int flags = 0; flags < 8; ++flags) {
        const bool offSeam = flags & 1, fault = flags & 2, lms = flags & 4;
        SCOPED_TRACE(::testing::Message() << "off-seam " << offSeam << " fault " << fault << " lms " << lms);
        model = ModelRecord{};
        model.offSeamEnabled = offSeam;
        model.faultEnabled = fault;
        model.lmsEnabled = lms;

        std::vector<std::string> forms = {kControls.toStdString()};
        for (const auto& [wanted, title] : {std::pair{offSeam, kOffSeam}, {fault, kFault}, {lms, kStiffness}})
            if (wanted)
                forms.push_back(title.toStdString());
        std::vector<QString> lastCaptions;
        for (std::size_t i = 0; i < forms.size(); ++i)
            lastCaptions.push_back(i + 1 < forms.size() ? "Next Form" : "Finish");

        // The same result is expected for all eight combinations, so it tells how the first form
        // ended, not the last.
        EXPECT_EQ(run(kProgramControls), kProgramControlsNextForm);
        EXPECT_EQ(host->formsOpened, forms);
        EXPECT_EQ(lastButtons, lastCaptions);
        EXPECT_EQ(host->changes, 0) << "clicking through without editing changes nothing";
        EXPECT_TRUE(prompt.records().empty());
    }
}

TEST_F(OptionFormChainTest, EachFormOpensWithTheModelAndHandsItsValuesBack)
{
    model.offSeamEnabled = model.faultEnabled = model.lmsEnabled = 1;
    model.gridColumns = 60;
    model.gridRows = 40;
    model.maxIterations = 777;
    // With 3 points in Z and the other two counts at their defaults, the total must open as 3;
    // typing 20 for X then makes it 60.
    model.offSeamPointsZ = 3;
    model.faultGridIndex = 39;
    model.faultGridIndexNext = 40;
    model.lmsPillarY[0] = 22;
    model.unitSystem = 1;
    std::map<QString, QString> opened;
    // Keyed by window title, so the comparison after the run also shows that each edit ran in the
    // form of that name.
    auto remember = [&opened](QDialog& form, const char* field) {
        opened[form.windowTitle()] = Field(form, field)->text();
    };
    plays[kProgramControls].edit = [&](QDialog& f) {
        remember(f, "maxIterations");
        Type(Field(f, "maxIterations"), "5000");
    };
    plays[kOffSeamPlane].edit = [&](QDialog& f) {
        remember(f, "offSeamPointsTotal");
        TypeAndLeave(Field(f, "offSeamPointsX"), "20");
    };
    plays[kFaultPlane].edit = [&](QDialog& f) {
        remember(f, "faultGridIndex");
        // One less than the 40 grid rows, because the next index is one higher and must still fit:
        // 39 goes with 40, and 9 with 10 after the move below.
        EXPECT_EQ(Bar(f, "faultGridIndexBar")->maximum(), 39);
        Bar(f, "faultGridIndexBar")->setSliderPosition(9);
    };
    plays[kLocalMineStiffness].edit = [&](QDialog& f) {
        remember(f, "lmsPillarY");
        EXPECT_EQ(Bar(f, "lmsPillarXBar")->maximum(), 60);
        TypeAndLeave(Field(f, "lmsPillarX"), "33");
    };
    run(kProgramControls);

    EXPECT_EQ(opened,
              (std::map<QString, QString>{{kControls, "777"}, {kOffSeam, "3"}, {kFault, "39"}, {kStiffness, "22"}}));
    EXPECT_EQ(model.maxIterations, 5000);
    EXPECT_EQ(model.offSeamPointsX, 20);
    EXPECT_EQ(model.offSeamPointsTotal, 60);
    EXPECT_EQ(model.faultGridIndex, 9);
    EXPECT_EQ(model.faultGridIndexNext, 10);
    EXPECT_EQ(model.lmsPillarX[0], 33);
    EXPECT_EQ(model.lmsPillarY[0], 22);
}

TEST_F(OptionFormChainTest, OkTakesBackAndEndsTheChainWhileCancelAndHelpTakeNothing)
{
    struct Case {
        int formCommand;
        QString title;
        const char* field;
        const char* button;
        bool takenBack;
        bool help;
    };
    const Case cases[] = {
        {kProgramControls, kControls, "maxIterations", "OK", true, false},
        {kProgramControls, kControls, "maxIterations", "Cancel", false, false},
        {kProgramControls, kControls, "maxIterations", "Help", false, true},
        {kOffSeamPlane, kOffSeam, "offSeamPointsY", "OK", true, false},
        {kOffSeamPlane, kOffSeam, "offSeamPointsY", "Cancel", false, false},
        {kOffSeamPlane, kOffSeam, "offSeamPointsY", "Help", false, true},
        {kFaultPlane, kFault, "faultEnd", "OK", true, false},
        {kFaultPlane, kFault, "faultEnd", "Cancel", false, false},
        {kFaultPlane, kFault, "faultEnd", "Help", false, true},
        {kLocalMineStiffness, kStiffness, "lmsPillarCount", "OK", true, false},
        {kLocalMineStiffness, kStiffness, "lmsPillarCount", "Cancel", false, false},
        {kLocalMineStiffness, kStiffness, "lmsPillarCount", "Help", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " " + c.button);
        model = ModelRecord{};
        // With the three flags on, a chain that went on after OK in any form but the last would
        // open another and raise the formsOpened count.
        model.offSeamEnabled = model.faultEnabled = model.lmsEnabled = 1;
        // Replaces the Play of the previous case, so one form is edited and closed with the button
        // under test.
        plays = {{c.formCommand, {[&c](QDialog& f) { TypeAndLeave(Field(f, c.field), "2"); }, c.button}}};
        run(c.formCommand);

        const ModelRecord fresh;
        // Pairs each field's value after the run with that of an untouched record, which is what
        // Cancel and Help must leave behind.
        const std::map<std::string, std::pair<int, int>> edited = {
            {"maxIterations", {model.maxIterations, fresh.maxIterations}},
            {"offSeamPointsY", {model.offSeamPointsY, fresh.offSeamPointsY}},
            {"faultEnd", {model.faultEnd, fresh.faultEnd}},
            {"lmsPillarCount", {model.lmsPillarCount, fresh.lmsPillarCount}},
        };
        const auto [now, before] = edited.at(c.field);
        EXPECT_EQ(now, c.takenBack ? 2 : before);
        EXPECT_EQ(host->formsOpened.size(), 1u) << "no further form";
        EXPECT_EQ(host->helpOpened, c.help ? 1 : 0);
        EXPECT_EQ(host->changes, c.takenBack ? 1 : 0);
    }
}

}  // namespace
}  // namespace quarvex
