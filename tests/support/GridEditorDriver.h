#pragma once
// Plays the user of the grid editor in the offscreen tests: opens the
// window on a small model whose step files live in a temporary folder,
// selects cells with the mouse, types into the grid and the fields (the
// moves of GuiDriver.h), and answers the editor's dialogs from a script.

#include "support/GuiDriver.h"
#include "core/grid/GridCoordinates.h"
#include "core/grid/GridEditorSession.h"
#include "core/io/SeamCodeStore.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/grid/GridEditorWindow.h"
#include "gui/grid/CodeGridView.h"
#include "gui/widgets/StepSpinner.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarvex::testing {

using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

// The questions the editor asks before it leaves a changed seam or step.
inline constexpr const char* kSeamQuestion = " Do you want to save the current Seam changes ? ";
inline constexpr const char* kStepQuestion = " Do you want to save the current Step changes ? ";

class GridEditorTest : public ::testing::Test {
protected:
    // 2 seams, 3 steps, a grid of 4 columns by 3 rows, five coal materials;
    // the step files are written as all 'A' on opening.
    ModelRecord SmallModel(int materials = 5) const
    {
        ModelRecord model;
        model.stepFolder = folder.folder();
        model.projectTitle = "T";
        model.seamCount = 2;
        model.stepCount = 3;
        model.gridColumns = 4;
        model.gridRows = 3;
        model.gridDefined = 0;
        model.materialCount = materials;
        for (int n = 0; n < materials; ++n) {
            model.materialType[static_cast<std::size_t>(n)] = 1;
            model.materialParam[static_cast<std::size_t>(n)][0] = 1.0;
        }
        return model;
    }

    // A model whose step 1 file already holds the given text.
    ModelRecord ModelWithStep1(const std::string& stepText, int materials = 5) const
    {
        ModelRecord model = SmallModel(materials);
        model.gridDefined = 1;
        WriteWholeFile(StepFile(1), stepText);
        return model;
    }

    GridEditorWindow& Open(const ModelRecord& model)
    {
        editor = std::make_unique<GridEditorWindow>(prompt);
        GridEditorWindow::Services services;
        services.writeInputFile = [this](ModelRecord&, Prompt&) {
            ++inputFileWrites;
            return true;
        };
        services.runDialog = [this](QDialog& dialog) { return RunScripted(dialog, answerDialog); };
        services.chooseTextFile = [this] { return textFile; };
        services.choosePlanFile = [this] { return planFile; };
        services.chooseMapImage = [this] { return mapImage; };
        services.chooseFont = [this](const QFont& current) -> std::optional<QFont> {
            ++fontDialogs;
            if (!fontAccepted)
                return std::nullopt;
            QFont font = current;
            font.setPointSize(current.pointSize() + 1);
            return font;
        };
        editor->setServices(std::move(services));
        editor->load(model);
        editor->open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get(), kWindowWaitMs));
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get(), kWindowWaitMs));
        return *editor;
    }
    GridEditorWindow& Open() { return Open(SmallModel()); }

    CodeGridView& Grid() const { return editor->grid(); }
    QLineEdit* Field(const char* name) const { return Child<QLineEdit>(*editor, name); }
    QString FieldText(const char* name) const { return Field(name)->text(); }
    StepSpinner* Spinner(const char* name) const { return Child<StepSpinner>(*editor, name); }
    QAction* Action(const char* name) const { return Child<QAction>(*editor, name); }
    void Trigger(const char* action) const { Action(action)->trigger(); }

    // The codes the editor holds for the seam on show, top row first.
    Rows Shown() const
    {
        const CharMatrix& plane = editor->session().workingPlane();
        Rows rows;
        for (int r = 1; r <= PlaneRows(plane); ++r)
            rows.emplace_back(GridRowCodes(plane, r), static_cast<std::size_t>(PlaneColumns(plane)));
        return rows;
    }

    // Selects grid rows r1..r2 and columns c1..c2: a click on the first
    // cell and a Shift click on the last.
    void Select(int r1, int r2, int c1, int c2) const
    {
        QWidget* area = Grid().viewport();
        QTest::mouseClick(area, Qt::LeftButton, {}, Grid().cellRect(r1, c1).center());
        if (r2 != r1 || c2 != c1)
            QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, Grid().cellRect(r2, c2).center());
    }

    // A left-button drag through grid cells given as {row, column}: press
    // on the first, a move onto each next one, release on the last (a
    // single cell is a click).
    void Drag(std::initializer_list<QPoint> cells) const
    {
        QWidget* area = Grid().viewport();
        auto at = [this](const QPoint& cell) { return Grid().cellRect(cell.x(), cell.y()).center(); };
        QTest::mousePress(area, Qt::LeftButton, {}, at(*cells.begin()));
        for (const QPoint& cell : cells)
            QTest::mouseMove(area, at(cell));
        QTest::mouseRelease(area, Qt::LeftButton, {}, at(*(cells.end() - 1)));
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = {}) const
    {
        Grid().setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&Grid(), static_cast<Qt::Key>(key), modifiers);
    }

    std::string StepFile(int step) const { return SeamCodeFileName(folder.folder(), step); }
    std::string StepText(int step) const { return ReadWholeFile(StepFile(step)); }

    void TearDown() override
    {
        if (editor)
            editor->hide();
    }

    TempFolder folder;
    ScriptedPrompt prompt;
    std::unique_ptr<GridEditorWindow> editor;
    int inputFileWrites = 0;
    DialogScript answerDialog;
    std::string textFile;
    std::string planFile;
    std::string mapImage;
    bool fontAccepted = true;
    int fontDialogs = 0;
};

}  // namespace quarvex::testing
