#pragma once
// An open material editor on a scripted prompt, with the moves a user makes.

#include "support/GuiWait.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/materials/MaterialEditorDialog.h"
#include "gui/widgets/StepSpinner.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex {

inline void TypeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, text);
}

// Types the texts into fields k0, k1, ... in turn.
inline void TypeFields(MaterialEditorDialog& editor, const QStringList& texts)
{
    for (int slot = 0; slot < texts.size(); ++slot)
        TypeInto(editor.field(slot), texts[slot]);
}

class EditorTest : public ::testing::Test {
protected:
    void openOn(const MaterialTable& table, int unitSystem = 0)
    {
        form.setMaterials(unitSystem, table);
        form.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kWindowWaitMs));
    }

    void scroll(QAbstractSlider::SliderAction action) { form.scrollBar()->triggerAction(action); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    ScriptedPrompt prompt;
    MaterialEditorDialog form{prompt};
};

}  // namespace quarvex
