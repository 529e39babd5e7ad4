/*
 * Checks the behaviour that forms inherit from FormDialog, and the helpers that turn numbers into
 * field text and back. WidthForm ties two fields to variables: each edit updates the variable at
 * once, and leaving the field runs a check that may refuse the value, put a replacement in the
 * field and bring the focus back. Buttons run that check before their action, except those that
 * simply end the form. Many of these tests depend on keyboard focus, so the form has to be open
 * and active before anything is typed or clicked.
 */
#include "support/GuiDriver.h"
#include "core/model/NumberText.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/FormDialog.h"
#include "gui/app/NumberFields.h"
#include "gui/app/QtPrompt.h"
#include "core/model/UnitLabels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using namespace testing;

// A form with the usual shape: two checked number fields, OK and Cancel.
class WidthForm : public FormDialog {
public:
    // Shows and binds both values, then attaches the checks. The checks read the bound variables
    // rather than the text, so they rely on the binding having followed the last edit.
    explicit WidthForm(Prompt& prompt) : FormDialog(prompt)
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{width, count, ok, cancel})
            layout->addWidget(w);
        ShowReal(width, widthValue);
        ShowInt(count, countValue);
        BindReal(width, widthValue);
        BindInt(count, countValue);
        selectAllOnClick(width);
        selectAllOnClick(count);
        // Zero is tested first because text without a number also reads as 0 and needs its own
        // message. The accepted range is above 0 up to and including 100. refuse() gives the
        // failing result and puts 1 in the field.
        checkOnLeave(width, [this] {
            if (widthValue == 0)
                return refuse(width, "The Width input must be a real positive value", "1");
            if (widthValue < 0 || widthValue > 100)
                return refuse(width, "Width input out of range", "1");
            return true;
        });
        // The || calls refuse() only when the count is zero or negative, so a good count shows no
        // message.
        checkOnLeave(count,
                     [this] { return countValue > 0 || refuse(count, "The Count input must be an integer", "1"); });
        ok->setDefault(true);
        // Notes the width at the moment the action runs, so a test can prove that the check came
        // first.
        connectButton(ok, [this] {
            widthSeenByOk = widthValue;
            endWith(kFormOk);
        });
        connectEndButton(cancel, kFormCancel);
    }

    // The widgets are created as members, before the constructor body uses them, and belong to the
    // form as its Qt children, which deletes them.
    QLineEdit* width = new QLineEdit(this);
    QLineEdit* count = new QLineEdit(this);
    QPushButton* ok = new QPushButton("OK", this);
    QPushButton* cancel = new QPushButton("Cancel", this);
    double widthValue = 10;
    int countValue = 3;
    // -1 means OK has not run yet; the width check would never let that value through.
    double widthSeenByOk = -1;

    using FormDialog::transferInt;
    using FormDialog::transferReal;
};

class FormDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenAndActivate(form);
        form.width->setFocus();
    }

    // Declared before the form, which holds on to it, so that it is built first and destroyed
    // last.
    ScriptedPrompt prompt;
    WidthForm form{prompt};
};

TEST_F(FormDialogTest, EscapeAndCancelKeysNeverCloseTheFormButTheCloseBoxCancels)
{
    QTest::keyClick(form.width, Qt::Key_Escape);
    // Sent by hand to the field, as a key press travels from there up to the dialog if the field
    // does not use it.
    QKeyEvent cancelKey(QEvent::KeyPress, Qt::Key_Cancel, Qt::NoModifier);
    QApplication::sendEvent(form.width, &cancelKey);
    EXPECT_TRUE(form.isVisible());

    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), kFormCancel);
}

TEST_F(FormDialogTest, LeavingAFieldChecksItOnceResetsARefusedValueAndReturnsTheFocus)
{
    struct Case {
        const char* typed;
        const char* message;  // empty: accepted
        const char* textAfter;
        double valueAfter;
    };
    const Case cases[] = {
        {"25.5", "", "25.5", 25.5},
        {"12abc", "", "12abc", 12},  // leading-number parse
        {"abc", "The Width input must be a real positive value", "1", 1},
        {"", "The Width input must be a real positive value", "1", 1},
        {"-3", "Width input out of range", "1", 1},
        {"1e3", "Width input out of range", "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.clear();
        Type(form.width, c.typed);
        // Checked before the field is left: "12abc" already reads as 12 and "1e3" as 1000,
        // although the latter is refused a moment later.
        EXPECT_EQ(form.widthValue, LeadingReal(c.typed)) << "the value follows every change";

        ClickInto(form.count);

        // An empty message in the table marks an accepted value. It also decides where the focus
        // must end: in the width field after a refusal, otherwise in the count field that was
        // clicked.
        const bool refused = *c.message != '\0';
        ASSERT_EQ(prompt.texts().size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(prompt.texts()[0], c.message);
        }
        EXPECT_EQ(form.width->text(), c.textAfter);
        EXPECT_EQ(form.widthValue, c.valueAfter);
        EXPECT_EQ(QApplication::focusWidget(), refused ? form.width : form.count);
    }
}

TEST_F(FormDialogTest, ALeftPressFocusesTheFieldAndSelectsItsWholeText)
{
    form.count->setFocus();
    form.width->setText("123.25");
    ClickInto(form.width);
    EXPECT_EQ(QApplication::focusWidget(), form.width);
    EXPECT_EQ(form.width->selectedText(), "123.25");
    // The caret stands after the last of the six characters, as it does when the whole text is
    // selected.
    EXPECT_EQ(form.width->cursorPosition(), 6);
}

// The click would normally select the text of the count field. Since -1 is refused, the focus goes
// back and the replacement 1 is selected instead, ready to be typed over.
TEST_F(FormDialogTest, APressInAnotherFieldWhileTheValueIsRefusedLeavesTheFocusInTheRefusedField)
{
    Type(form.width, "-1");
    ClickInto(form.count);
    EXPECT_EQ(QApplication::focusWidget(), form.width);
    EXPECT_TRUE(form.count->selectedText().isEmpty());
    EXPECT_EQ(form.width->selectedText(), "1");
}

TEST_F(FormDialogTest, ButtonsSeeTheCheckedValueOfTheFieldBeingLeft)
{
    // Return presses the default button while the focus is still in the field, so the check cannot
    // depend on a mouse click moving the focus.
    const std::function<void()> presses[] = {
        [this] { Press(form.ok); }, [this] { QTest::keyClick(form.width, Qt::Key_Return); },  // the default button
    };
    for (const auto& press : presses) {
        prompt.clear();
        Type(form.width, "500");
        press();
        ASSERT_EQ(prompt.texts(), std::vector<std::string>{"Width input out of range"});
        EXPECT_TRUE(form.isVisible()) << "a refused value stops the button";
        EXPECT_EQ(QApplication::focusWidget(), form.width);

        // The first press turned the refused 500 into 1, so the second one passes the check, adds
        // no message and lets OK see 1.
        press();
        EXPECT_EQ(prompt.texts().size(), 1u);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), kFormOk);
        EXPECT_EQ(form.widthSeenByOk, 1);

        // The form closed on OK and must be open again for the other way of pressing.
        OpenAndActivate(form);
    }
}

// -7 would be refused on leaving the field, so an empty prompt shows that Cancel skipped the
// check.
TEST_F(FormDialogTest, CancelEndsTheFormWithoutCheckingTheField)
{
    Type(form.width, "-7");
    Press(form.cancel);
    EXPECT_TRUE(prompt.texts().empty());
    EXPECT_EQ(form.result(), kFormCancel);
}

// With real message boxes the focus leaves the form while the message is up
// and comes back when it closes; neither the field being left nor the field
// that was about to get the focus (holding a value of its own that would be
// refused) may report again.
TEST(FormDialogWithMessageBoxes, ARefusedValueGivesExactlyOneMessageBox)
{
    QtPrompt prompt;
    WidthForm form(prompt);
    // Can only be set now: the form needs the prompt when it is built, and the message boxes need
    // the form as their parent.
    prompt.setParent(&form);
    OpenAndActivate(form);

    // A count of 0 would be refused as well, so a check that wrongly ran on this field would bring
    // up a second box.
    form.count->setText("0");
    form.width->setFocus();
    form.width->selectAll();
    QTest::keyClicks(form.width, "-2");

    int boxes = 0;
    QTimer closer;
    // A modal box keeps the click below from returning until it is closed. The timer still fires
    // in the box's own event loop, so it can count the box and accept it; it must be started
    // before the click.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    closer.start(10);

    ClickInto(form.count);
    // Gives a late second box time to appear and be counted.
    QTest::qWait(200);

    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(form.width->text(), "1");
    EXPECT_EQ(form.count->text(), "0");
    // Asks the form for its own focus field, which does not depend on the window being active
    // again.
    EXPECT_EQ(form.focusWidget(), form.width);
}

// Blanks around a number are accepted, but trailing letters or a fraction in an integer are not.
// This is stricter than the binding, which reads "12abc" as 12. A refused transfer leaves the
// variable as it was.
TEST_F(FormDialogTest, TransfersAcceptOnlyWholeNumbersAndFocusTheRefusedField)
{
    double real = 5;
    form.width->setText("12.5 ");
    EXPECT_TRUE(form.transferReal(form.width, real));
    EXPECT_EQ(real, 12.5);

    // Moves the focus away first, so that finding it in the width field shows that the refusal put
    // it there.
    form.count->setFocus();
    form.width->setText("12abc");
    EXPECT_FALSE(form.transferReal(form.width, real));
    EXPECT_EQ(real, 12.5);
    EXPECT_EQ(QApplication::focusWidget(), form.width);

    int whole = 7;
    form.count->setText("3.5");
    EXPECT_FALSE(form.transferInt(form.count, whole));
    EXPECT_EQ(whole, 7);
    form.count->setText(" -42");
    EXPECT_TRUE(form.transferInt(form.count, whole));
    EXPECT_EQ(whole, -42);

    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Please enter a number.", "Please enter an integer."}));
}

// Systems 0 and 1 share the stress label and 2 and 3 the length label. Numbers outside 0 to 3 give
// an empty label.
TEST(UnitLabels, FollowTheUnitSystem)
{
    EXPECT_EQ(StressUnitLabel(0), "(psi)");
    EXPECT_EQ(StressUnitLabel(1), "(psi)");
    EXPECT_EQ(StressUnitLabel(2), "(Pa)");
    EXPECT_EQ(StressUnitLabel(3), "(MPa)");
    EXPECT_EQ(LengthUnitLabel(0), "( in )");
    EXPECT_EQ(LengthUnitLabel(1), "(ft)");
    EXPECT_EQ(LengthUnitLabel(2), "( m )");
    EXPECT_EQ(LengthUnitLabel(3), "( m )");
    EXPECT_EQ(LengthUnitLabel(4), "");
    EXPECT_EQ(StressUnitLabel(-1), "");
}

TEST(NumberFields, ShowFifteenDigitsAndReadTheLeadingNumber)
{
    EXPECT_EQ(RealText(0.1), "0.1");
    EXPECT_EQ(RealText(3e6), "3000000");
    EXPECT_EQ(RealText(1.0 / 3.0), "0.333333333333333");
    // With six digits, an exponent of 10 is too large for plain notation, so %g switches to the
    // exponent form. At fifteen digits, 3e6 above stays plain.
    EXPECT_EQ(FormattedReal("%.6lg", 2.07e10), "2.07e+10");
    QLineEdit field;
    field.setText("  -2.5e2xyz");
    // The real reading takes the exponent and stops at the x, giving -250. The integer reading
    // stops at the decimal point, giving -2.
    EXPECT_EQ(ReadReal(&field), -250);
    EXPECT_EQ(ReadInt(&field), -2);
}

// A shown value wider than its field must show its leading digits, not its
// tail; a field the user is typing in keeps the caret where it is.
TEST(NumberFields, AShownValueStartsAtItsFirstDigitUnlessTheFieldIsBeingTypedIn)
{
    QWidget window;
    auto* narrow = new QLineEdit(&window);
    auto* typing = new QLineEdit(&window);
    narrow->setFixedWidth(40);
    window.show();
    window.activateWindow();
    // A field can have the keyboard focus only in an active window, and the typing case depends on
    // that focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
    typing->setFocus();
    ASSERT_TRUE(typing->hasFocus());
    ShowReal(narrow, 143230468.193032);
    EXPECT_EQ(narrow->text(), "143230468.193032");
    EXPECT_EQ(narrow->cursorPosition(), 0);
    ShowInt(typing, 12345);
    // The caret stays behind the five digits, so the user's next key goes at the end.
    EXPECT_EQ(typing->cursorPosition(), 5);
}

}  // namespace
}  // namespace quarvex
