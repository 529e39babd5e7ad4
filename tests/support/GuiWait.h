#pragma once
// How long a GUI test waits for a window to be shown or activated. The
// offscreen platform does both within milliseconds on an idle machine; a
// sanitizer build on a loaded two-core runner can be starved for longer than
// Qt's default of five seconds. A generous limit only costs time when
// something is really wrong.
constexpr int kWindowWaitMs = 60000;
