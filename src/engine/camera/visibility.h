#pragma once

#include <map>

#include "engine/camera/frustum.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;

/// What the live cameras have in view at this moment.
class CameraViews {
public:
    CameraViews();
    bool see(const Renderer& renderer) const;

private:
    struct View {
        Frustum frustum;
        unsigned layers;
    };

    std::vector<View> views_;
};

/// Tells objects with a renderer when they come into the view of any camera, and when they leave that of all.
class Visibility {
public:
    void watch(SceneObject& object);
    /// The frame's step.
    void report();

private:
    struct Watched {
        Ref<SceneObject> object;
        bool seen = false;
    };

    std::map<std::uint64_t, Watched> watched_;  ///< By serial, so that the calls come in a repeatable order.
};

}  // namespace engine
