#pragma once

#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace GunsModeSpace {

/// Shows an effect where it is and frees it from its parent, so that it plays on for `seconds` without it.
inline void releaseEffect(SceneObject& effect, float seconds) {
    effect.setParent({});
    effect.show();
    effect.removeAfter(seconds);
}

/// Shows a copy of an effect at the feet of `bearer`, as its child of that name.
inline void attachEffect(const SceneObject& effect, SceneObject& bearer, std::string name) {
    SceneObject& copy = clone(effect, bearer.position(), bearer.rotation(), bearer);
    copy.setName(std::move(name));
    copy.show();
}

}  // namespace GunsModeSpace
