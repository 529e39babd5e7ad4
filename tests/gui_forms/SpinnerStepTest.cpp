#include "gui/widgets/StepSpinner.h"

#include <gtest/gtest.h>

#include <climits>

namespace quarvex {
namespace {

// Every form steps its own value with the one rule: an arrow or trough step
// of the step size from the value, the thumb's position for a drag, then the
// form's range; a value typed out at the ends of int steps without wrapping.
TEST(SteppedValue, StepsFromTheValueOrTakesTheThumbAndStaysInTheRange)
{
    struct Case {
        int from;
        SpinStep step;
        int thumb, minimum, maximum, size;
        int expected;
    };
    const Case cases[] = {
        {5, SpinStep::ArrowBack, 0, 1, 10, 1, 4},
        {5, SpinStep::PageForward, 0, 1, 10, 1, 6},
        {40, SpinStep::ArrowForward, 0, 10, 2000, 10, 50},
        {7, SpinStep::Drag, 3, 1, 10, 1, 3},
        {7, SpinStep::ToEnd, 99, 1, 10, 1, 10},
        {1, SpinStep::PageBack, 0, 1, 10, 1, 1},
        {INT_MAX, SpinStep::ArrowForward, 0, 1, 9999, 1, 9999},
        {INT_MAX, SpinStep::ArrowForward, 0, INT_MIN, INT_MAX, 1, INT_MAX},
        {INT_MIN, SpinStep::ArrowBack, 0, INT_MIN, INT_MAX, 1, INT_MIN},
        {INT_MIN, SpinStep::PageBack, 0, 1, 20, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " step " << static_cast<int>(c.step));
        EXPECT_EQ(SteppedValue(c.from, c.step, c.thumb, c.minimum, c.maximum, c.size), c.expected);
    }
}

}  // namespace
}  // namespace quarvex
