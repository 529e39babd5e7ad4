#pragma once
// Shows the wait cursor over the whole program while it lives.
//
// The work it guards runs without returning to the event loop, and the
// window system sees a cursor change only when the program's connection to
// it is flushed, which the event loop does before it waits. A cursor set and
// put back within one event would never reach the screen, so the helper
// pushes the change to the display server, and waits until the server has
// taken it, before the work starts. No event is handled meanwhile: the work
// cannot be re-entered by a key or a click.

namespace quarvex {

class WaitCursor {
public:
    // `show` false leaves the cursor alone: for work that is long only when
    // it is large, such as typing over a selection.
    explicit WaitCursor(bool show = true);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown_;
};

}  // namespace quarvex
