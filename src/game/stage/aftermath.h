#pragma once

#include "game/prelude.h"

/// Leaves an effect behind when its object is hidden: the sparkle of a pickup, the splinters of a gate.
class Aftermath : public Component {
public:
    Ref<SceneObject> effect;  ///< A template, cloned at this object's place.

    static void describe(Description<Aftermath>& d);

private:
    void onDisable() override;
};
