// The coal page's Current Set arrow held towards a set whose predecessor is not
// defined: the fall-back message comes once and the set stays.
#include "support/MaterialWizardDriver.h"
#include "support/HoldArrow.h"

namespace quarvex {
namespace {

using namespace testing;

TEST_F(MaterialWizardTest, HeldSetArrowShowsTheFallBackMessageOnce)
{
    openWizard();
    Type(ep().setsField(), "4");
    ClickInto(ep().zonesField());
    ASSERT_TRUE(prompt.texts().empty());
    ASSERT_EQ(ep().setField()->text(), "1");

    HoldArrow(ep().setBar(), true);
    EXPECT_EQ(prompt.texts().size(), 1u) << prompt.texts().back();
    EXPECT_EQ(prompt.texts().front(), "Please define the materials for set # 1 ");
    EXPECT_EQ(ep().setField()->text(), "1");
    EXPECT_EQ(ep().setBar()->value(), 1);
}

// A number of sets typed and not left (the arrow takes no focus) is taken
// at a click on the set arrow, as at leaving its box: the arrow steps
// within the new count at once.
TEST_F(MaterialWizardTest, TheSetArrowTakesATypedNumberOfSets)
{
    openWizard();
    ASSERT_EQ(ep().setBar()->maximum(), 1);
    Type(ep().setsField(), "4");
    const QPoint arrow = ArrowCentre(ep().setBar(), true);
    QTest::mouseClick(ep().setBar(), Qt::LeftButton, {}, arrow);
    EXPECT_EQ(ep().setBar()->maximum(), 4);
    EXPECT_EQ(wizard->sheet.sets.materialSetCount, 4);
    // The step itself was taken: set 2 was asked for, and set 1 not being
    // defined, the page falls back to it.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Please define the materials for set # 1 "});

    // A count out of range is refused at the arrow as on leaving the box.
    prompt.clear();
    Type(ep().setsField(), "11");
    QTest::mouseClick(ep().setBar(), Qt::LeftButton, {}, arrow);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"        Value 11 is outside of input range.\n        Input range is: 1-10"})
        << "one box, and no step";
    EXPECT_EQ(ep().setsField()->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), ep().setsField());
}

}  // namespace
}  // namespace quarvex
