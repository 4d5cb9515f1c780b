#pragma once

// Pending keyboard or mouse input, for long loops and the start-file timer.
// An application event filter records every key press, mouse button and
// wheel event; eingabeAnstehend() reports whether any arrived since the
// last test and starts a new interval.

namespace km {

// Installs the filter on the running application (once; later calls do
// nothing). The window program calls it at start-up.
void eingabeBeobachten();
// True when a key or mouse button was pressed since the last call (or since
// eingabeZuruecksetzen()). Pending window events are delivered first, so
// input still waiting in the queue counts.
bool eingabeAnstehend();
// Forgets recorded input, e.g. when a long loop begins.
void eingabeZuruecksetzen();

} // namespace km
