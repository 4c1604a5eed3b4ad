#include "engine/render/shapes/shapes.h"

#include <array>

namespace engine::shapes {

namespace {

/// A point of an outline that is spun round the y axis.
struct Hoop {
    float radius;  ///< As a share of the shape's.
    float y;
};

constexpr std::array kSigns{-1.0f, 1.0f};

/// Winds the faces of a convex shape that holds `inside`.
Faces facingOutward(Faces faces, const Vec3& inside = Vec3(0)) {
    for (Face& face : faces) {
        if (dot(normalOf(face), face[0] - inside) < 0) std::ranges::reverse(face);
    }
    return faces;
}

/// Clockwise from above, with a flat side toward +z.
Face circle(const Vec2& size, int sides, Hoop hoop) {
    Face points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        const Vec2 point = Vec2(std::sin(angle), std::cos(angle)) * size * hoop.radius / 2.0f;
        points.emplace_back(point.x, hoop.y, point.y);
    }
    return points;
}

/// The faces from one circle to the next, which lies above or within it.
void join(const Face& lower, const Face& upper, Faces& into) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        Face face{lower[i], lower[next], upper[next], upper[i]};
        face.erase(std::unique(face.begin(), face.end()), face.end());
        into.push_back(std::move(face));
    }
}

/// Spins an outline that runs from the bottom up, and closes its ends.
Faces spun(const Vec3& size, int sides, const std::vector<Hoop>& outline) {
    const auto circleAt = [&](Hoop hoop) { return circle({size.x, size.z}, sides, hoop); };
    Faces faces;
    for (std::size_t i = 1; i < outline.size(); ++i) join(circleAt(outline[i - 1]), circleAt(outline[i]), faces);
    if (outline.back().radius > 0) faces.push_back(circleAt(outline.back()));
    if (outline.front().radius > 0) std::ranges::reverse(faces.emplace_back(circleAt(outline.front())));
    return faces;
}

/// A quarter circle from its widest at `base` to its tip.
std::vector<Hoop> arch(float base, float height, int steps) {
    std::vector<Hoop> outline;
    for (int i = 0; i < steps; ++i) {
        const float angle = kPi / 2 * i / steps;
        outline.push_back({std::cos(angle), base + height * std::sin(angle)});
    }
    outline.push_back({0, base + height});
    return outline;
}

Faces withRoundEnds(const Vec3& size, int sides, float endHeight) {
    const float waist = size.y / 2 - endHeight;
    const int steps = std::max(2, sides / 4);
    std::vector<Hoop> outline = arch(-waist, -endHeight, steps);
    std::ranges::reverse(outline);
    if (waist == 0) outline.pop_back();
    std::ranges::copy(arch(waist, endHeight, steps), std::back_inserter(outline));
    return spun(size, sides, outline);
}

}  // namespace

Faces box(const Vec3& size, float bevel) {
    const Vec3 outer = size / 2.0f;
    const Vec3 inner = outer - std::min({bevel, outer.x, outer.y, outer.z});
    // A bevel splits each corner in three, one point on each side that meets there.
    const auto corner = [&](int axis, const Vec3& signs, int side) {
        Vec3 point;
        for (int i = 0; i < 3; ++i) {
            const int along = (axis + i) % 3;
            point[along] = signs[i] * (i == side ? outer : inner)[along];
        }
        return point;
    };

    Faces faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float s : kSigns) {
            faces.push_back({corner(axis, {s, -1, -1}, 0), corner(axis, {s, 1, -1}, 0), corner(axis, {s, 1, 1}, 0),
                             corner(axis, {s, -1, 1}, 0)});
            if (bevel <= 0) continue;
            for (const float t : kSigns) {
                faces.push_back({corner(axis, {s, t, -1}, 0), corner(axis, {s, t, 1}, 0), corner(axis, {s, t, 1}, 1),
                                 corner(axis, {s, t, -1}, 1)});
            }
        }
    }
    for (int octant = 0; bevel > 0 && octant < 8; ++octant) {
        const Vec3 signs(kSigns[octant & 1], kSigns[octant >> 1 & 1], kSigns[octant >> 2]);
        faces.push_back({corner(0, signs, 0), corner(0, signs, 1), corner(0, signs, 2)});
    }
    return facingOutward(std::move(faces));
}

Faces wedge(const Vec3& size) {
    const auto end = [&](float side) {
        const Vec3 half = size / 2.0f * Vec3(side, 1, 1);
        return Face{half * Vec3(1, -1, 1), half * Vec3(1, -1, -1), half * Vec3(1, 1, -1)};
    };
    Faces faces{end(-1), end(1)};
    join(end(-1), end(1), faces);
    return facingOutward(std::move(faces), size * Vec3(0, -0.2f, -0.2f));
}

Faces cylinder(const Vec3& size, int sides) {
    return spun(size, sides, {{1, -size.y / 2}, {1, size.y / 2}});
}

Faces cone(const Vec3& size, int sides) {
    return spun(size, sides, {{1, -size.y / 2}, {0, size.y / 2}});
}

Faces sphere(const Vec3& size, int sides) {
    return withRoundEnds(size, sides, size.y / 2);
}

Faces dome(const Vec3& size, int sides) {
    return spun(size, sides, arch(-size.y / 2, size.y, std::max(2, sides / 3)));
}

Faces capsule(const Vec3& size, int sides) {
    return withRoundEnds(size, sides, std::min({size.x, size.y, size.z}) / 2);
}

Faces quad(const Vec2& size) {
    const Vec2 half = size / 2.0f;
    return {{{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}}};
}

Faces tile(const Vec2& size) {
    const Vec2 half = size / 2.0f;
    return {{{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}}};
}

Faces disc(const Vec2& size, int sides) {
    return {circle(size, sides, {1, 0})};
}

Faces ring(const Vec2& size, int sides, float hole) {
    Faces faces;
    join(circle(size, sides, {1, 0}), circle(size, sides, {hole, 0}), faces);
    return faces;
}

Vec3 normalOf(const Face& face) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.size(); ++i) sum += cross(face[i - 1] - face[0], face[i] - face[0]);
    // Not `normalized`: the area of a small face is far below what that takes for a direction.
    return length(sum) > 1e-10f ? glm::normalize(sum) : Vec3(0);
}

}  // namespace engine::shapes
