#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
}

/// The thrown energy ball: it flies through buildings and bursts on anything else. The effects that it leaves do the
/// damage. Its skill enables it at the throw.
class ProjectileMoverPlayer : public Component {
public:
    Ref<SceneObject> flash;             ///< The template shown at the throw.
    Ref<SceneObject> hit;               ///< The template shown at the impact ...
    float hitOffset = 0;                ///< ... this far off the surface, ...
    bool UseFirePointRotation = false;  ///< ... and turned back along the flight, ...
    Vec3 rotationOffset{0};             ///< ... or else to these angles, or else away from the surface.
    Ref<SceneObject> leightStorm;       ///< The template that lingers after the first impact.
    bool isLisght = true;               ///< The storm is still to come.
    List<Ref<SceneObject>> Detached;    ///< Parts that outlast the ball.

    /// Makes the ball solid again shortly.
    void ColisClose();

    static void describe(Description<ProjectileMoverPlayer>& d);

private:
    void onFirstRun() override;
    void onContactBegin(const Contact& contact) override;
    void onContactEnd(const Contact& contact) override;
    void CloseCole();
    void showHit(const Contact& contact);

    Ref<Body> rb;
    bool hasBurst_ = false;
};
