#pragma once

#include "game/prelude.h"

/// Shows a mark for as long as the middle of the view is on something near enough to be of use.
class SightCue : public Component {
public:
    Ref<SceneObject> mark;
    int layer = 0;      ///< What counts.
    float nearest = 0;  ///< From the camera.
    float furthest = 50;

    static void describe(Description<SightCue>& d);

private:
    void onFrame() override;
};
