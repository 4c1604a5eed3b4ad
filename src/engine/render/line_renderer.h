#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// An unlit band that turns to the camera. The material tints it, scrolls its pattern and may make it additive.
class BandRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    LinePattern pattern = LinePattern::Solid;

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    static void describe(Description<BandRenderer>& d);

private:
    /// In the world, from the start to the end.
    virtual std::vector<Vec3> path() const = 0;
};

/// A band through given points: a beam, a rope.
class LineRenderer : public BandRenderer {
public:
    List<Vec3> points;
    bool local = false;  ///< The points are in its object's space, not in the world's.

    static void describe(Description<LineRenderer>& d);

private:
    std::vector<Vec3> path() const override;
};

/// A band that starts at its object and runs back along the way that it came.
class Trail : public BandRenderer {
public:
    float time = 0.3f;  ///< Scaled seconds for which a point stays.

    void clear() { marks_.clear(); }

    static void describe(Description<Trail>& d);

private:
    struct Mark {
        Vec3 position;
        float madeAt;
    };

    void onEnable() override;
    void onLateFrame() override;
    std::vector<Vec3> path() const override;

    std::vector<Mark> marks_;  ///< Newest first.
};

}  // namespace engine
