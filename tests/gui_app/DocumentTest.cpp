#include "core/io/SeamCodeStore.h"
#include "gui/app/Document.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace quarvex {
namespace {

TEST(Document, StartsAsANewModelTitledUntitled)
{
    Document doc;
    EXPECT_EQ(doc.title(), "UNTITLED");
    EXPECT_EQ(doc.model().welcomeText, "Welcome to Quarvex 4.0");
    EXPECT_EQ(doc.model().rockModulus, 3000000);
    EXPECT_EQ(doc.model().laminationThickness, 600);
}

// The step files live in a private folder of the document's, which a new
// model finds empty and which goes with the document; the project folder
// is never used for them.
TEST(Document, StepFilesLiveInAPrivateFolderThatGoesWithTheDocument)
{
    quarvex::testing::TempFolder project;
    std::string stepFolder;
    {
        Document doc;
        stepFolder = doc.stepFolder();
        ASSERT_FALSE(stepFolder.empty());
        EXPECT_EQ(doc.model().stepFolder, stepFolder);
        doc.model().projectFolder = project.folder();
        doc.model().stepCount = 3;
        for (int step = 1; step <= 3; ++step)
            quarvex::testing::WriteWholeFile(SeamCodeFileName(doc.model(), step), "A\n");
        EXPECT_EQ(SeamCodeFileName(doc.model(), 1).rfind(stepFolder, 0), 0u);

        doc.newModel();
        EXPECT_EQ(doc.model().stepFolder, stepFolder);
        // A new model has no grids yet; the folder keeps only its owner's lock.
        const auto left =
            std::distance(std::filesystem::directory_iterator(stepFolder), std::filesystem::directory_iterator());
        EXPECT_EQ(left, 1);
        EXPECT_TRUE(std::filesystem::exists(stepFolder + kStepFolderMarker));
        quarvex::testing::WriteWholeFile(SeamCodeFileName(doc.model(), 1), "A\n");
    }
    EXPECT_FALSE(std::filesystem::exists(stepFolder));
    EXPECT_TRUE(std::filesystem::is_empty(project.path()));
}

}  // namespace
}  // namespace quarvex
