#pragma once

#include "engine/math/vector.h"

namespace engine {

class Node;

/// An upright rectangle, from its bottom left to its top right corner.
struct Area {
    Vec2 low{0};
    Vec2 high{0};

    Vec2 size() const { return high - low; }
    Vec2 center() const { return (low + high) / 2.0f; }
    /// The point at these shares of the width and the height.
    Vec2 at(Vec2 share) const { return low + size() * share; }
    bool contains(Vec2 p) const { return p.x >= low.x && p.y >= low.y && p.x <= high.x && p.y <= high.y; }
    Area grown(float by) const { return {low - by, high + by}; }
    Area moved(Vec2 by) const { return {low + by, high + by}; }
    Area within(const Area& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }

    bool operator==(const Area&) const = default;
};

/// A place in a rectangle, as shares of its width and height from the bottom left. Content writes the two shares, or
/// one of center, top, bottom, left, right, top_left, top_right, bottom_left and bottom_right.
struct Spot {
    Vec2 share{0.5f};

    static Spot fromContent(const Node& node);
};

/// Pixels at each edge. Content writes one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Edges {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.

    Area inside(const Area& area) const { return {area.low + low, area.high - high}; }

    static Edges fromContent(const Node& node);
};

}  // namespace engine
