#pragma once

#include <bitset>

#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace engine {

/// What a clip can key on an object.
struct Channel {
    enum Kind { Turn, Move, Scale, Shown, Tint, Opacity, kCount };
};
using Channels = std::bitset<Channel::kCount>;

/// One object's channels at one moment.
struct Pose {
    Quat rotation = kNoRotation;
    Vec3 position{0};
    Vec3 scale{1};
    Color color;
    float opacity = 1;
    bool shown = true;
};

inline Pose mixed(const Pose& from, const Pose& to, float share) {
    if (share >= 1) return to;
    // A normalised sum is as good as the true arc between poses, and far cheaper.
    const float side = dot(from.rotation, to.rotation) < 0 ? -1.0f : 1.0f;
    return {glm::normalize(from.rotation * (1 - share) + to.rotation * (side * share)),
            blend(from.position, to.position, share),
            blend(from.scale, to.scale, share),
            blend(from.color, to.color, share),
            blend(from.opacity, to.opacity, share),
            share < 0.5f ? from.shown : to.shown};
}

}  // namespace engine
