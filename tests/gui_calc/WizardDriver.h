#pragma once
// The fixture of the two lamination-thickness wizards' dialog tests: a
// wizard opened through the program's own form command and driven with the
// shared GUI driver's moves.

#include "support/GuiDriver.h"
#include "core/calc/WizardField.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"
#include "gui/app/FormResults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quarvex::wizard {

using namespace quarvex::testing;

// A model in feet and psi with that unit system's defaults.
inline ModelRecord FootPsiDefaults()
{
    ModelRecord model;
    model.unitSystem = 1;
    ApplyUnitDefaults(model);
    return model;
}

using FieldLabels = std::vector<std::pair<const char*, const char*>>;

// The tests of one wizard's dialog: the model it opens on, the prompt that
// records every box, and the opened wizard's controls by name.
template <int FormCommand>
class WizardTest : public ::testing::Test {
protected:
    explicit WizardTest(const ModelRecord& start) : model(start) {}

    OpenedForm& open()
    {
        wizard_.emplace(FormCommand, model, prompt);
        return *wizard_;
    }
    QDialog& form() { return wizard_->form(); }
    QLineEdit* field(const char* name) { return Field(form(), name); }
    QString text(const char* name) { return Text(form(), name); }
    void press(const char* name) { Press(Child<QAbstractButton>(form(), name)); }

    // Opens the wizard on the model in the unit system, compares the label
    // beside each named field and closes it again.
    void expectLabels(int unitSystem, const FieldLabels& labels)
    {
        SCOPED_TRACE(unitSystem);
        model.unitSystem = unitSystem;
        open();
        for (const auto& [name, label] : labels)
            EXPECT_EQ(LabelOf(form(), name), QString::fromUtf8(label)) << name;
        wizard_.reset();
    }

    // The user types into the field and leaves it. A refused value shows
    // its message once, goes back to resetText and keeps the focus; an
    // accepted one stays as typed and the focus moves on.
    void expectLeave(const char* name, const char* typed, const char* message, const char* resetText)
    {
        SCOPED_TRACE(::testing::Message() << name << " <- '" << typed << "'");
        prompt.clear();
        TypeAndLeave(field(name), typed);
        const bool refused = *message != '\0';
        EXPECT_EQ(prompt.texts(), refused ? std::vector<std::string>{message} : std::vector<std::string>{});
        EXPECT_EQ(text(name), refused ? resetText : typed);
        EXPECT_EQ(HasFocus(field(name)), refused);
    }

    // A left press in each field gives it the focus and selects its text.
    void expectLeftPressSelectsAll(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            QTest::mouseClick(field(name), Qt::LeftButton, {}, QPoint(4, 4));
            EXPECT_TRUE(HasFocus(field(name)));
            EXPECT_EQ(field(name)->selectedText(), text(name));
        }
    }

    // OK with text that is not a number in the field: one box, the wizard
    // stays open and the focus goes into the field.
    void expectOkRefuses(const char* name, const char* typed)
    {
        Type(field(name), typed);
        Press(Button(form(), "OK"));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{kEnterNumberMessage});
        EXPECT_TRUE(wizard_->isOpen());
        EXPECT_TRUE(HasFocus(field(name)));
    }

    // OK ends the wizard, and the document takes its values into the model.
    void okIntoModel()
    {
        Press(Button(form(), "OK"));
        ASSERT_FALSE(wizard_->isOpen());
        EXPECT_EQ(wizard_->result(), kFormOk);
        wizard_->copyBack(model);
    }

    ModelRecord model;
    ScriptedPrompt prompt;
    std::optional<OpenedForm> wizard_;
};

}  // namespace quarvex::wizard
