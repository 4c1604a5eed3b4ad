#pragma once

#include "game/prelude.h"

/// Throws out copies of a template, which has a body, each time it is shown: the coins from a wreck.
class Dropper : public Component {
public:
    Ref<SceneObject> item;
    int count = 1;
    Vec2 speed{3, 6};  ///< Units a second outward and upward.

    static void describe(Description<Dropper>& d);

private:
    void onEnable() override;
};
