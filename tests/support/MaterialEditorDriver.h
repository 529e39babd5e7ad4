#pragma once
// An open material editor on a scripted prompt, with the moves a user makes
// (those of GuiDriver.h, and the editor's own: typing its fields in turn,
// scrolling through the materials).

#include "support/GuiDriver.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/materials/MaterialEditorDialog.h"
#include "gui/widgets/StepSpinner.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include <gtest/gtest.h>

namespace quarvex::testing {

// Types the texts into fields k0, k1, ... in turn.
inline void TypeFields(MaterialEditorDialog& editor, const QStringList& texts)
{
    for (int slot = 0; slot < texts.size(); ++slot)
        Type(editor.field(slot), texts[slot]);
}

class MaterialEditorTest : public ::testing::Test {
protected:
    void openOn(const MaterialTable& table, int unitSystem = 0)
    {
        form.setValues({unitSystem, table});
        OpenAndActivate(form);
    }

    void scroll(QAbstractSlider::SliderAction action) { Spin(form.scrollBar(), action); }

    ScriptedPrompt prompt;
    MaterialEditorDialog form{prompt};
};

}  // namespace quarvex::testing
