#pragma once

namespace engine {

/// SIGINT or SIGTERM has arrived. A long step, such as building a big scene, asks this now and then and gives up, so
/// that the application can quit at the end of the frame. It is the one state of the process rather than of a run,
/// since a signal handler can reach nothing else.
bool quitRequested();

/// Notes the quit signals for `quitRequested`, and passes them on to the handlers that were there before.
void watchQuitSignals();

}  // namespace engine
