#pragma once
// A grid editor session over a small model (2 seams, 3 steps, 4 columns by
// 3 rows) whose step files live in a temporary folder; the input-file
// writer only counts its calls.

#include "core/grid/GridEditorSession.h"
#include "core/io/SeamCodeStore.h"
#include "core/prompt/ScriptedPrompt.h"
#include "GridTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarvex::testing {

class SessionTest : public ::testing::Test {
protected:
    ModelRecord SmallModel(int materialCount = 5) const
    {
        ModelRecord model = CoalModel(materialCount, materialCount);
        model.stepFolder = folder.folder();
        model.projectTitle = "T";
        model.seamCount = 2;
        model.stepCount = 3;
        model.gridColumns = 4;
        model.gridRows = 3;
        model.gridDefined = 0;
        return model;
    }

    GridEditorSession& Open(const ModelRecord& model)
    {
        session = std::make_unique<GridEditorSession>(model, prompt, [this](ModelRecord&, Prompt&) {
            ++inputFileWrites;
            return true;
        });
        session->open();
        return *session;
    }
    GridEditorSession& Open() { return Open(SmallModel()); }

    std::string StepFile(int step) const { return SeamCodeFileName(folder.folder(), step); }
    std::string StepText(int step) const { return ReadWholeFile(StepFile(step)); }
    std::vector<std::string> Shown() const { return RowsOf(session->workingPlane()); }

    TempFolder folder;
    ScriptedPrompt prompt;
    std::unique_ptr<GridEditorSession> session;
    int inputFileWrites = 0;
};

}  // namespace quarvex::testing
