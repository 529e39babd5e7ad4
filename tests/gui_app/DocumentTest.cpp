#include "core/io/SeamCodeStore.h"
#include "gui/app/CQuarvexIIIDoc.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

TEST(Document, StartsAsANewModelTitledUntitled)
{
    CQuarvexIIIDoc doc;
    EXPECT_EQ(doc.title(), "UNTITLED");
    EXPECT_EQ(doc.model().welcomeText, "Welcome to Quarvex 4.0");
    EXPECT_EQ(doc.model().rockModulus, 3000000);
    EXPECT_EQ(doc.model().laminationThickness, 600);
}

TEST(Document, DestructionDeletesTheCurrentStepFiles)
{
    quarvex::testing::TempFolder folder;
    std::string kept;
    {
        CQuarvexIIIDoc doc;
        doc.model().projectFolder = folder.folder();
        doc.model().projectTitle = "MINE";
        doc.model().stepCount = 3;
        for (int step = 1; step <= 4; ++step)
            quarvex::testing::WriteWholeFile(SeamCodeFileName(doc.model(), step), "A\n");
        kept = SeamCodeFileName(doc.model(), 4);
    }
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++left;
    }
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace quarvex
