#pragma once

#include "engine/scene/event.h"
#include "game/prelude.h"

/// Runs content's bindings at the moments of its own object's life.
class Cue : public Component {
public:
    Event<> whenCreated;
    Event<> whenEnabled;   ///< Each time.
    Event<> whenFirstRun;  ///< Once, after everything in the scene has been created.

    static void describe(Description<Cue>& d);

private:
    void onCreate() override { whenCreated(); }
    void onEnable() override { whenEnabled(); }
    void onFirstRun() override { whenFirstRun(); }
};
