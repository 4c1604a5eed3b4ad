#pragma once

#include "game/prelude.h"

/// Keeps a pickup, a marker or a rotor turning and bobbing. Other movers may move the same object.
class Spinner : public Component {
public:
    Vec3 spin{0};           ///< Degrees a second round its own axes.
    float bob = 0;          ///< How far it rises and sinks, in its parent's units.
    float bobPeriod = 2;    ///< Seconds for once up and down.
    bool realTime = false;  ///< Goes on while the game is paused.

    static void describe(Description<Spinner>& d);

private:
    void onFrame() override;
    float height() const;

    float phase_ = 0;  ///< The share of the period that has passed.
};
