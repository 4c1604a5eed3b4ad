#pragma once

#include "game/prelude.h"

/// An effect that an animation event hides for ten seconds.
class EffectThing : public Component {
public:
    void OnEvc();

    static void describe(Description<EffectThing>& d);

private:
    void InitRestart();
};

/// A shot that removes itself after two seconds.
class Bullet : public Component {
private:
    void onFirstRun() override;
    void RemoveThis();
};
