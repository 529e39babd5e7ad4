/*
 * Drives the seam geometry form through its widgets: the element width and counts, the seam
 * spinner, the boundary choices and the closing buttons. The form shows one seam at a time, so
 * many checks follow a value from the field into the stored seam and back when another seam is
 * chosen. Tests that open the form directly read its fields, focus and messages, and copy the
 * values into a second record after OK where the result matters. The last test goes through the
 * form chain to compare what OK, Cancel and Help leave in the model.
 */
#include "support/FormChainDriver.h"
#include "core/model/ModelOperations.h"
#include "gui/app/CommandIds.h"
#include "gui/forms/SeamGeometryForm.h"
#include "gui/widgets/StepSpinner.h"

#include <QLabel>
#include <QRadioButton>

namespace quarvex {
namespace {

using namespace testing;
using namespace command;

// How "%18.12lg" shows a number: right-aligned in 18 characters.
QString SeamText(const char* number) { return QString(number).rightJustified(18); }

class SeamGeometryFormTest : public ::testing::Test {
protected:
    // Seams are counted from 1, so seam 1 is in slot 1 and slot 0 belongs to no seam. With two
    // seams, slots 3 and 4 are spare. The values of seams 1 and 2 differ in every array, so
    // showing or storing the wrong seam cannot go unnoticed.
    SeamGeometryFormTest()
    {
        ApplyUnitDefaults(model);
        model.seamCount = 2;
        model.seamOriginX = {0, 10, 20, 0, 0};
        model.seamOriginY = {0, 11, 21, 0, 0};
        model.seamDepth = {1, 1500, 1650.5, 1, 1};
        model.seamThickness = {0, 6, 7.25, 0, 0};
    }

    // The texts come back in the order X, Y, depth, thickness, and the expected lists have to keep
    // that order.
    std::vector<QString> shownSeam(const QDialog& form)
    {
        std::vector<QString> texts;
        for (const char* name : {"seamOriginX", "seamOriginY", "seamDepth", "seamThickness"})
            texts.push_back(Field(form, name)->text());
        return texts;
    }

    ModelRecord model;
    ScriptedPrompt prompt;
};

TEST_F(SeamGeometryFormTest, LabelsAndTheOfferedElementWidthFollowTheUnitSystem)
{
    struct Case {
        int unitSystem;
        double elementWidth;
        bool hasFile;
        const char* units;  // the unit as the three labels show it
        QString widthText;
        double widthAfterOk;
    };
    // A width of 10 without a file counts as not yet set, and the form offers one to suit the
    // units: 120 in, 10 ft or 3 m. The offered width is plain text, while a width taken from the
    // model is padded to 18 characters. That is how the last row, 10 with a file, differs from the
    // third, 10 without one.
    const Case cases[] = {
        {0, 10, false, "( in )", "120", 120},
        {1, 10, false, "(ft)", "10", 10},
        {2, 10, false, "(m)", "3", 3},
        {3, 10, false, "(m)", "3", 3},
        // A width that has been set, or read from a file, is shown as it is.
        {0, 7.5, false, "( in )", SeamText("7.5"), 7.5},
        {2, 10, true, "(m)", SeamText("10"), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit system " << c.unitSystem << ", width " << c.elementWidth);
        model.unitSystem = c.unitSystem;
        model.elementWidth = c.elementWidth;
        model.hasFile = c.hasFile;
        OpenedForm opened(kSeamGeometry, model, prompt);
        QDialog& form = opened.form();
        QStringList labels;
        for (auto* label : form.findChildren<QLabel*>())
            labels << label->text();
        for (const char* name : {"Element Width ", "Overburden Depth ", "Seam Thickness "})
            EXPECT_TRUE(labels.contains(QString(name) + c.units)) << name;
        EXPECT_EQ(Field(form, "elementWidth")->text(), c.widthText);

        Click(form, "OK");
        // The values are taken back according to the result the form closed with, so the test
        // stops here if OK left it open.
        ASSERT_FALSE(opened.isOpen());
        ModelRecord after = model;
        opened.copyBack(after);
        // The offered width has to be stored too, not just shown: in inches the 10 of the model
        // becomes 120.
        EXPECT_EQ(after.elementWidth, c.widthAfterOk);
    }
}

// The range rule is tested in core; here each count field is wired to its
// own check, and text without digits reads as no number.
TEST_F(SeamGeometryFormTest, LeavingAnElementCountRunsItsCheckAndResetsARefusedCountTo10)
{
    const char* const xRange = "Number of X Elements 'Columns' Must be between 10 to 2000";
    const char* const yRange = "Number of Y Elements 'Rows' Must be between 10 to 2000";
    struct Case {
        const char* field;
        const char* typed;
        const char* message;  // empty: accepted
    };
    // 25 lies between 10 and 2000 and is still refused with the range message; the accepted
    // counts, 2000 and 30, are both multiples of 10. An empty field gets the same kind of message
    // as letters.
    const Case cases[] = {
        {"gridColumns", "2000", ""},
        {"gridColumns", "25", xRange},
        {"gridColumns", "", "The input for the Number of X Elements 'Columns' must be an integer"},
        {"gridRows", "30", ""},
        {"gridRows", "5", yRange},
        {"gridRows", "abc", "The input for the Number of Y Elements 'Rows' must be an integer"},
    };
    OpenedForm opened(kSeamGeometry, model, prompt);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.typed + "'");
        // Clearing comes before typing on purpose. Going from the column field to the row field
        // leaves the column field once more, and the 10 it was reset to must not raise another
        // message.
        prompt.clear();
        QLineEdit* field = Field(opened.form(), c.field);
        TypeAndLeave(field, c.typed);
        const bool refused = *c.message != '\0';
        EXPECT_EQ(prompt.texts(), refused ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(field->text(), refused ? "10" : c.typed);
        EXPECT_EQ(QApplication::focusWidget() == field, refused);
    }
}

TEST_F(SeamGeometryFormTest, ElementSpinnersStepByTenClampedTo10To2000AndTheTotalFollows)
{
    using A = QAbstractSlider;
    struct Case {
        const char* field;
        const char* typed;  // typed, not left
        A::SliderAction action;
        int dragTo;
        int expected;
    };
    // The step is taken first and the limits are applied afterwards: 1995 plus 10 is 2005 and
    // becomes 2000, and a thumb dragged to 5 gives 10. A drag is not rounded to the step size by
    // any other rule than the limits in these rows, and the page actions move by the same ten as
    // the arrows.
    const Case cases[] = {
        {"gridColumns", "100", A::SliderSingleStepAdd, 0, 110},
        {"gridColumns", "100", A::SliderPageStepSub, 0, 90},
        {"gridColumns", "10", A::SliderSingleStepSub, 0, 10},
        {"gridColumns", "2000", A::SliderPageStepAdd, 0, 2000},
        {"gridColumns", "1995", A::SliderSingleStepAdd, 0, 2000},
        {"gridRows", "50", A::SliderSingleStepAdd, 0, 60},
        {"gridRows", "50", A::SliderMove, 5, 10},
        {"gridRows", "50", A::SliderMove, 730, 730},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        OpenedForm opened(kSeamGeometry, model, prompt);
        QDialog& form = opened.form();
        // The field is not left after typing, so the spinner has to step from the text on screen,
        // not from the value it held before: 100 gives 110 whatever the model's count was.
        Type(Field(form, c.field), c.typed);
        const std::string spinner = std::string(c.field) + "Spinner";
        // A move action carries no position of its own, so the thumb has to be dragged to one
        // instead.
        if (c.action == A::SliderMove)
            DragThumb(form, spinner.c_str(), c.dragTo);
        else
            Spin(form, spinner.c_str(), c.action);
        EXPECT_EQ(Field(form, c.field)->text().toInt(), c.expected);
        // Field and spinner must agree after the step, or the next step would start from a
        // different number than the one shown.
        EXPECT_EQ(Child<StepSpinner>(form, spinner.c_str())->value(), c.expected);
        // One factor is widened before the multiplication so that the product is formed in 64
        // bits. Only one count was typed; the other is the one the form opened with.
        const qint64 total =
            qint64(Field(form, "gridColumns")->text().toInt()) * Field(form, "gridRows")->text().toInt();
        EXPECT_EQ(Field(form, "totalPoints")->text(), QString::number(total));
    }
}

TEST_F(SeamGeometryFormTest, TheTotalShowsTheProductOfTheTypedCountsEvenBeyondTheIntegerRange)
{
    OpenedForm opened(kSeamGeometry, model, prompt);
    Type(Field(opened.form(), "gridColumns"), "100");
    Type(Field(opened.form(), "gridRows"), "50");
    EXPECT_EQ(Field(opened.form(), "totalPoints")->text(), "5000");
    // 100 times 99999999 is 9999999900, well above the 2147483647 a 32-bit integer can hold. The
    // row field is not left, so its range check does not replace the text before the total is
    // read.
    Type(Field(opened.form(), "gridRows"), "99999999");
    EXPECT_EQ(Field(opened.form(), "totalPoints")->text(), "9999999900");
}

TEST_F(SeamGeometryFormTest, TheSeamSpinnerStoresTheShownSeamAndShowsTheNextOne)
{
    OpenedForm opened(kSeamGeometry, model, prompt);
    QDialog& form = opened.form();
    const auto& dlg = dynamic_cast<const SeamGeometryForm&>(form);
    const std::vector<QString> seam2 = {SeamText("20"), SeamText("21"), SeamText("1650.5"), SeamText("7.25")};
    EXPECT_EQ(shownSeam(form), (std::vector<QString>{SeamText("10"), SeamText("11"), SeamText("1500"), SeamText("6")}));

    // The new depth is only typed; it is the spinner step that has to store it for seam 1 before
    // the fields are filled with seam 2.
    Type(Field(form, "seamDepth"), "1234.56");
    Spin(form, "currentSeamSpinner", QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dlg.currentSeam(), 2);
    EXPECT_EQ(Field(form, "currentSeam")->text(), "2");
    EXPECT_EQ(shownSeam(form), seam2);

    // A step past the last seam must change nothing, neither the number nor the four values on
    // screen.
    Spin(form, "currentSeamSpinner", QAbstractSlider::SliderPageStepAdd);  // beyond the last seam
    EXPECT_EQ(dlg.currentSeam(), 2);
    EXPECT_EQ(Field(form, "currentSeam")->text(), "2");
    EXPECT_EQ(shownSeam(form), seam2);

    // Going back to seam 1 brings up the edited depth, now in the padded form, which shows that it
    // was stored and not read from the model again.
    DragThumb(form, "currentSeamSpinner", 1);
    EXPECT_EQ(Field(form, "seamDepth")->text(), SeamText("1234.56"));

    Click(form, "OK");
    ModelRecord after = model;
    opened.copyBack(after);
    // Seam 1 is on screen when OK is clicked, so the checks on slot 2 show that a seam no longer
    // displayed is kept unchanged.
    EXPECT_EQ(after.seamDepth[1], 1234.56);
    EXPECT_EQ(after.seamDepth[2], 1650.5);
    EXPECT_EQ(after.seamThickness[2], 7.25);
    EXPECT_EQ(after.seamOriginY[2], 21);
}

// A valid seam number typed into the field shows that seam once the field
// is left, so the values on screen always belong to the seam it names.
TEST_F(SeamGeometryFormTest, TheSeamFieldRefusesNumbersOutsideTheModelsSeamsAndShowsAValidOne)
{
    struct Case {
        const char* typed;
        const char* message;  // empty: accepted
        const char* caption;
        int seamShown;
    };
    const Case cases[] = {
        {"3", "        Number of Seams Must be from 1 to 2", "Seam Geometry Dialog: Range Error", 1},
        {"two", "The input for the Seam Number must be an integer", kDefaultCaption, 1},
        {"2", "", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.clear();
        OpenedForm opened(kSeamGeometry, model, prompt);
        QDialog& form = opened.form();
        // Stepping to seam 2 and back makes the form store and reload seams before the typing
        // starts. It ends on seam 1, the number a refusal has to restore.
        Spin(form, "currentSeamSpinner", QAbstractSlider::SliderSingleStepAdd);
        Spin(form, "currentSeamSpinner", QAbstractSlider::SliderSingleStepSub);
        QLineEdit* seamField = Field(form, "currentSeam");
        TypeAndLeave(seamField, c.typed);

        const bool refused = *c.message != '\0';
        if (refused) {
            // The test must stop here if there is no message, because the next line reads the
            // first record.
            ASSERT_EQ(prompt.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(prompt.records()[0].caption, c.caption);
            EXPECT_EQ(seamField->text(), "1");
            EXPECT_EQ(QApplication::focusWidget(), seamField);
        } else {
            EXPECT_TRUE(prompt.texts().empty());
        }
        EXPECT_EQ(dynamic_cast<const SeamGeometryForm&>(form).currentSeam(), c.seamShown);
        EXPECT_EQ(Field(form, "seamDepth")->text(), SeamText(c.seamShown == 1 ? "1500" : "1650.5"));
        // The spinner has to follow a number typed into the field; otherwise its next step would
        // start from the old seam.
        EXPECT_EQ(Child<StepSpinner>(form, "currentSeamSpinner")->value(), c.seamShown);
    }
}

// The order and the rules of OK's checks are tested in core; here the first
// failure of each kind is reported once, its field gets the focus, the seam
// shown stays and the form stays open.
TEST_F(SeamGeometryFormTest, OkAndNextFormPutTheFocusIntoTheFieldOfTheFirstFailedCheck)
{
    struct Case {
        const char* what;
        std::function<void(ModelRecord&)> change;
        const char* widthText;  // typed into the element width field, nullptr: left alone
        const char* message;
        const char* focus;
    };
    // In the first row the fault is in seam 2 while seam 1 is on screen. The message names seam 2
    // and the focus goes to the depth field, but the form does not switch seams.
    const Case cases[] = {
        {"seam 2 depth 0 while seam 1 is shown", [](ModelRecord& m) { m.seamDepth[2] = 0; }, nullptr,
         "    Seam Two Depth Must be Greater Than 0 !    ", "seamDepth"},
        {"seam 1 thickness 0", [](ModelRecord& m) { m.seamThickness[1] = 0; }, nullptr,
         "    Seam One Thickness Must be Greater Than 0 !    ", "seamThickness"},
        {"element width text", {}, "abc", "   Element Width must be Greater Than 0 !   ", "elementWidth"},
        {"no columns (from a faulty file)", [](ModelRecord& m) { m.gridColumns = 0; }, nullptr,
         "   The number of elements must be Greater Than 0 !   ", "gridColumns"},
    };
    for (const Case& c : cases) {
        for (const char* button : {"OK", "Next Form"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + button);
            // The fault goes into a copy, so it cannot carry over to the next button or the next
            // case.
            ModelRecord start = model;
            if (c.change)
                c.change(start);
            prompt.clear();
            OpenedForm opened(kSeamGeometry, start, prompt);
            if (c.widthText)
                Type(Field(opened.form(), "elementWidth"), c.widthText);
            // The focus starts in a field that none of the cases expects, so finding it in the
            // right one proves that the button moved it. This also leaves the width field after
            // "abc", which must not add a message of its own.
            Field(opened.form(), "seamOriginX")->setFocus();
            Click(opened.form(), button);

            EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
            EXPECT_TRUE(opened.isOpen());
            EXPECT_EQ(QApplication::focusWidget(), Field(opened.form(), c.focus));
            EXPECT_EQ(dynamic_cast<const SeamGeometryForm&>(opened.form()).currentSeam(), 1);
        }
    }
}

TEST_F(SeamGeometryFormTest, OkTakesBackTheBoundariesAndEverySeamSlotCancelAndHelpNothing)
{
    // The value 1 stands for a symmetric side and 0 for a rigid one. East and west are left as the
    // model has them.
    model.boundaryNorth = 1;
    model.boundarySouth = 1;
    // A width other than 10 counts as set, so the form does not replace it with the one it offers
    // for the units.
    model.elementWidth = 12;
    struct Case {
        const char* button;
        int result;
        bool takesBack;
    };
    for (const Case c :
         {Case{"OK", kFormOk, true}, Case{"Cancel", kFormCancel, false}, Case{"Help", kFormHelp, false}}) {
        SCOPED_TRACE(c.button);
        ModelRecord start = model;
        UserHost host({{kSeamGeometry, [&c](QDialog& form) {
                            EXPECT_EQ(form.windowTitle(), "Seam Geometry Boundary Conditions");
                            EXPECT_TRUE(Child<QRadioButton>(form, "northSymmetric")->isChecked());
                            EXPECT_TRUE(Child<QRadioButton>(form, "southSymmetric")->isChecked());
                            EXPECT_TRUE(Child<QRadioButton>(form, "eastRigid")->isChecked());
                            // One side goes from rigid to symmetric and another the opposite way,
                            // while south and east are not touched, so the four pairs of buttons
                            // must work independently of each other.
                            Tick(Child<QRadioButton>(form, "westSymmetric"));
                            Tick(Child<QRadioButton>(form, "northRigid"));
                            Type(Field(form, "elementWidth"), "25.4");
                            // Seam 1 stays on screen up to the click and no spinner step stores
                            // it, so OK itself has to take this origin into slot 1.
                            Type(Field(form, "seamOriginX"), "-300");
                            TypeAndLeave(Field(form, "gridRows"), "60");
                            Click(form, c.button);
                        }}});
        EXPECT_EQ(RunChain(start, prompt, kSeamGeometry, host, {kProjectParameters, kSeamGeometry, kRockMass}),
                  c.result);
        EXPECT_EQ(host.helpOpened, c.result == kFormHelp ? 1 : 0);

        // The expectation starts as the untouched model, so after Cancel and Help the comparisons
        // below demand the old values throughout.
        ModelRecord expected = model;
        if (c.takesBack) {
            expected.boundaryNorth = 0;
            expected.boundaryWest = 1;
            expected.elementWidth = 25.4;
            expected.seamOriginX[1] = -300;
            expected.gridRows = 60;
        }
        EXPECT_EQ(start.boundaryNorth, expected.boundaryNorth);
        EXPECT_EQ(start.boundaryWest, expected.boundaryWest);
        EXPECT_EQ(start.boundarySouth, expected.boundarySouth);
        EXPECT_EQ(start.boundaryEast, expected.boundaryEast);
        EXPECT_EQ(start.elementWidth, expected.elementWidth);
        // Whole arrays are compared, so the spare slots and seam 2 have to come back unchanged
        // along with the edited value.
        EXPECT_EQ(start.seamOriginX, expected.seamOriginX);
        EXPECT_EQ(start.seamOriginY, expected.seamOriginY);
        EXPECT_EQ(start.seamDepth, expected.seamDepth);
        EXPECT_EQ(start.seamThickness, expected.seamThickness);
        EXPECT_EQ(start.gridRows, expected.gridRows);
    }
}

}  // namespace
}  // namespace quarvex
