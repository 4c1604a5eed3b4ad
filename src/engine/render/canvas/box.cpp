#include "engine/render/canvas/box.h"

#include <array>

namespace engine {
namespace {

constexpr Color kShadow{0.01f, 0.02f, 0.06f, 0.4f};
constexpr float kLipShade = 0.38f;
/// The square inside a rounded corner reaches this share of the radius in from each side.
constexpr float kInscribedCorner = 0.3f;

Color darker(const Color& color, float by) {
    // Blue fades least, so that a shade looks cool instead of muddy.
    return color * Color{1 - by, 1 - by * 1.05f, 1 - by * 0.8f, 1};
}

/// One rounded rectangle, and the contours at any distance inside or outside it.
class Shape {
public:
    Shape(const Pen& pen, const Area& area, float radius)
        : pen_(pen), area_(area), radius_(std::min(radius, halfThickness())) {
        steps_ = radius_ > 0 ? std::clamp(roundToInt(1.2f * std::sqrt(radius_ / pen.pixel())), 2, 24) : 1;
    }

    /// Everything further in than `inset`, fading out over `softness`.
    void fill(float inset, float softness, const Color& top, const Color& bottom) const {
        if (pen_.opacity <= 0) return;
        const Contour inner = contour(inset + softness / 2, top, bottom);
        pen_.polygon(nullptr, inner);
        band(inner, contour(inset - softness / 2, top.withOpacity(0), bottom.withOpacity(0)));
    }

    /// From the edge, which fades over `softness`, in to `depth`.
    void rim(float depth, float softness, const Color& color) const {
        const Contour solid = contour(softness / 2, color, color);
        band(contour(std::max(depth, softness / 2), color, color), solid);
        band(solid, contour(-softness / 2, color.withOpacity(0), color.withOpacity(0)));
    }

    void stroke(float width, const Color& color) const {
        const float half = pen_.pixel() / 2;
        const Color clear = color.withOpacity(0);
        const Contour outer = contour(half, color, color);
        const Contour inner = contour(std::max(width - half, half), color, color);
        band(outer, contour(-half, clear, clear));
        band(inner, outer);
        band(contour(width + half, clear, clear), inner);
    }

private:
    using Contour = std::vector<Pen::Corner>;

    float halfThickness() const { return std::min(area_.size().x, area_.size().y) / 2; }

    Contour contour(float inset, const Color& top, const Color& bottom) const {
        inset = std::min(inset, halfThickness());
        const float radius = radius_ > 0 ? std::max(radius_ - inset, 0.0f) : 0;
        const Area centers = area_.grown(-inset - radius);
        constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
        Contour corners;
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= steps_; ++step) {
                const float angle = (corner + static_cast<float>(step) / steps_) * kPi / 2;
                const Vec2 point = centers.at(kCorners[corner]) + radius * Vec2(std::cos(angle), std::sin(angle));
                const float height = fractionBetween(area_.low.y, area_.high.y, point.y);
                corners.push_back({point, {}, blend(bottom, top, height)});
            }
        }
        return corners;
    }

    void band(const Contour& inner, const Contour& outer) const { pen_.band(inner, outer); }

    const Pen& pen_;
    Area area_;
    float radius_;
    int steps_;
};

}  // namespace

void drawBox(const Pen& pen, const Box& box) {
    const Area area{pen.snapped(box.area.low), pen.snapped(box.area.high)};
    if (area.size().x <= 0 || area.size().y <= 0) return;
    const bool plain = box.radius <= 0 && box.shade <= 0 && box.lip <= 0 && box.outline <= 0 && box.shadow <= 0;
    if (plain && box.color.a < 1 && pen.veil(area, box.color)) return;
    Pen faded = pen;
    faded.opacity *= box.color.a;
    const Color color = box.color.withOpacity(1);

    // Only the rims of the shadow and the lip can be seen, and a software renderer pays for every pixel.
    if (box.shadow > 0) {
        Shape(faded, area.moved({0, -box.shadow * 0.6f}), box.radius).rim(box.shadow + 1, box.shadow * 2, kShadow);
    }
    if (box.lip > 0) {
        Shape(faded, area, box.radius).rim(box.lip + 1, pen.pixel(), darker(color, kLipShade));
    }
    const Area face{area.low + Vec2(0, box.lip), area.high};
    if (box.color.a >= 1) faded.cover(face.grown(-(box.outline / 2 + pen.pixel() + kInscribedCorner * box.radius)));
    Shape(faded, face, box.radius).fill(box.outline / 2, pen.pixel(), color, darker(color, box.shade));
    if (box.outline > 0) Shape(pen, area, box.radius).stroke(box.outline, box.outlineColor);
}

}  // namespace engine
