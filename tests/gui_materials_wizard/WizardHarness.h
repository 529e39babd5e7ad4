#pragma once
// Opens the material wizard through its document command on a small
// feet-psi model: two seams (7 ft and 0 ft thick), element width 5 and an
// empty material table that allows one material.

#include "support/GuiWait.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormChainRules.h"
#include "gui/app/FormCommand.h"
#include "gui/materials/ElasticPlasticCoalPage.h"
#include "gui/materials/StrainSofteningCoalPage.h"
#include "gui/materials/MaterialWizard.h"
#include "gui/widgets/StepSpinner.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quarvex {

// A ScriptedPrompt that lets a test look at the page while a question is
// on the screen.
class WatchingPrompt : public ScriptedPrompt {
public:
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override
    {
        if (onQuestion)
            onQuestion(text);
        return ScriptedPrompt::ask(text, caption, buttons, icon);
    }
    std::function<void(const std::string&)> onQuestion;
};

inline ModelRecord SmallCoalModel()
{
    ModelRecord model;
    model.unitSystem = 1;
    model.seamCount = 2;
    model.seamThickness[1] = 7;
    model.seamThickness[2] = 0;
    model.elementWidth = 5;
    model.materialCount = 1;
    model.wizardZonesPerSet = 2;
    model.coalWizardPoissonsRatio = 0.33;
    model.elasticSecondIsPoisson = 1;
    return model;
}

class WizardHarness : public ::testing::Test {
protected:
    void openWizard()
    {
        session = ProgramFormCommands().at(command::kMaterialWizard)(model, FormContext{nullptr, prompt, {}});
        ASSERT_TRUE(session);
        wizard = static_cast<MaterialWizard*>(&session->dialog());
        wizard->open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard, kWindowWaitMs));
    }
    void TearDown() override
    {
        if (wizard)
            wizard->close();
    }

    ElasticPlasticCoalPage& ep() { return wizard->elasticPlasticPage(); }
    StrainSofteningCoalPage& ss() { return wizard->strainSofteningPage(); }

    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        if (text.isEmpty())
            field->clear();
    }
    // Leaves the focused field the way a user does: by clicking another one.
    static void clickInto(QLineEdit* field) { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 3)); }
    static void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A radio button takes a click on its indicator, at its left end.
    static void choose(QAbstractButton* radio)
    {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }

    // Ends the wizard with a button and hands its values to a copy of the
    // model the way the document does for a confirming result.
    ModelRecord endWith(QPushButton* button)
    {
        press(button);
        ModelRecord after = model;
        if (TakesBack(command::kMaterialWizard, wizard->result()))
            session->copyBack(wizard->result(), after);
        return after;
    }

    ModelRecord model = SmallCoalModel();
    WatchingPrompt prompt;
    std::unique_ptr<FormSession> session;
    MaterialWizard* wizard = nullptr;
};

}  // namespace quarvex
