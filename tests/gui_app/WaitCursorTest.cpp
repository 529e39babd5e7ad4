/*
 * Checks that WaitCursor adds one override cursor for its lifetime and removes just that one. Qt
 * keeps override cursors on an application-wide stack, so each test begins and ends with an empty
 * one.
 */
#include "gui/app/WaitCursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace quarvex {
namespace {

Qt::CursorShape ShownShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor;  // BitmapCursor: none set
}

// The helper nests inside other overrides (a prompt's arrow, another wait)
// and puts back exactly the one it found.
TEST(WaitCursor, ShowsTheWaitCursorWhileItLivesAndPutsBackTheOneBefore)
{
    ASSERT_EQ(ShownShape(), Qt::BitmapCursor);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    {
        const WaitCursor outer;
        EXPECT_EQ(ShownShape(), Qt::WaitCursor);
        {
            const WaitCursor inner;
            EXPECT_EQ(ShownShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(ShownShape(), Qt::WaitCursor) << "the inner helper took away the outer one's cursor";
    }
    EXPECT_EQ(ShownShape(), Qt::ArrowCursor);
    // Takes off the arrow this test set itself; left in place, it would still be there for the
    // next test.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(ShownShape(), Qt::BitmapCursor);
}

TEST(WaitCursor, LeftOffForSmallWorkItChangesNothing)
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    {
        // With false nothing is pushed, so nothing may be popped either: a stray restore would
        // remove the arrow.
        const WaitCursor none(false);
        EXPECT_EQ(ShownShape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(ShownShape(), Qt::ArrowCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(ShownShape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace quarvex
