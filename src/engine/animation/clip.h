#pragma once

#include <array>
#include <map>

#include "engine/animation/curve.h"
#include "engine/animation/pose.h"
#include "engine/content/node.h"
#include "engine/scene/value.h"

namespace engine {

/// What a clip does to one object.
struct Track {
    std::array<Curve, Channel::kCount> curves;

    Channels keyed() const;
    Pose at(float time, const Pose& rest) const;
};

/// A named message at a moment of a clip.
struct ClipEvent {
    float time = 0;
    std::string message;
    Value argument;

    /// Reads `{0.3: Step, 0.8: [Strike 2, Shout]}`.
    static std::vector<ClipEvent> readAll(const Node& events);
};

/// A movement, written once and shared by all who play it. docs/content/animation.md has the format.
struct Clip {
    float length = 1;  ///< Seconds.
    bool loops = false;
    Vec3 travel{0};  ///< Root motion per cycle.
    std::vector<ClipEvent> events;
    std::map<std::string, Track> tracks;  ///< By the name or path of the object.

    static Clip fromContent(const Node& node);
};

}  // namespace engine
