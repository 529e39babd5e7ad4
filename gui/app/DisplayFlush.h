#pragma once
// Pushing the program's requests to the display server at once. The window
// system's code lives in DisplayFlushX11.cpp; DisplayFlushPlain.cpp is the
// plain fallback of a Qt built without it.

namespace quarvex {

// Sends what the program has asked of the display server (a changed cursor)
// and returns once the server has handled it; nothing on platforms without
// such a connection (offscreen, or a Qt built without X11).
void FlushDisplayConnection();

}  // namespace quarvex
