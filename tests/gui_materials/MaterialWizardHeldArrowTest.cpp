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

}  // namespace
}  // namespace quarvex
