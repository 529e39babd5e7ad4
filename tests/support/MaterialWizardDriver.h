#pragma once
// Opens the material wizard through its document command on a small
// feet-psi model: two seams (7 ft and 0 ft thick), element width 5 and an
// empty material table that allows one material.

#include "support/GuiDriver.h"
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

namespace quarvex::testing {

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

class MaterialWizardTest : public ::testing::Test {
protected:
    void openWizard()
    {
        opened = std::make_unique<OpenedForm>(command::kMaterialWizard, model, prompt);
        wizard = static_cast<MaterialWizard*>(&opened->form());
    }
    void TearDown() override
    {
        if (wizard)
            wizard->close();
    }

    ElasticPlasticCoalPage& ep() { return wizard->elasticPlasticPage(); }
    StrainSofteningCoalPage& ss() { return wizard->strainSofteningPage(); }

    // Ends the wizard with a button and hands its values to a copy of the
    // model the way the document does for a confirming result.
    ModelRecord endWith(QAbstractButton* button)
    {
        Press(button);
        ModelRecord after = model;
        if (TakesBack(command::kMaterialWizard, wizard->result()))
            opened->copyBack(after);
        return after;
    }

    ModelRecord model = SmallCoalModel();
    WatchingPrompt prompt;
    std::unique_ptr<OpenedForm> opened;
    MaterialWizard* wizard = nullptr;
};

}  // namespace quarvex::testing
