/*
 * Computes a small picture for each particle shape and line pattern from distance formulas, and
 * uploads them as one array texture. The constructor walks the layers, shapes first and patterns
 * after them, and asks shapeAt or patternAt for each texel. layerOf has to follow that same order,
 * or a quad would show the wrong picture.
 */
#include "engine/render/world/stamps.h"

#include <glm/gtc/packing.hpp>

namespace engine {

namespace {

constexpr int kSize = 96;
// Counted from the last enumerator, so a shape added after Star needs a change here, as does a
// pattern added after Lightning below.
constexpr int kShapeCount = static_cast<int>(QuadShape::Star) + 1;
constexpr int kPatternCount = static_cast<int>(LinePattern::Lightning) + 1;
constexpr float kCrisp = 0.06f;  ///< The width of an edge that looks sharp without stairs.

struct Texel {
    float cover;
    float heat = 0;
};

/// 1 well below `limit`, falling to 0 at it.
float within(float value, float limit, float softness = kCrisp) {
    // With a softness equal to the limit the fade begins at the centre: within(0.5, 1, 1) is 0.5.
    return 1 - glm::smoothstep(limit - softness, limit, value);
}

// Both coordinates run from -1 to 1; a line runs along x.

Texel shapeAt(QuadShape shape, const Vec2& point) {
    const float radius = length(point);
    const Vec2 side = glm::abs(point);
    switch (shape) {
        case QuadShape::Dot:
            return {within(radius, 1, 1)};
        case QuadShape::Ring:
            return {within(radius, 1) * glm::smoothstep(0.68f, 0.9f, radius)};
        case QuadShape::Spark:
            return {within(side.x + side.y, 1, 0.55f), within(side.x + side.y, 0.5f, 0.5f)};
        case QuadShape::Puff:
            return {within(radius, 0.84f + 0.15f * std::abs(std::sin(3 * std::atan2(point.y, point.x))), 0.3f)};
        case QuadShape::Disc:
            return {within(radius, 1)};
        case QuadShape::Square:
            return {within(std::max(side.x, side.y), 1)};
        case QuadShape::Star:
            // Square roots pull the sides inward and leave four points: cover reaches past 1 along
            // an axis, but ends near x = y = 0.28 on the diagonal.
            return {within(std::sqrt(side.x) + std::sqrt(side.y), 1.05f, 0.2f), within(radius, 0.3f, 0.3f)};
    }
    return {};
}

// Each pattern has the same values at x = -1 and x = 1, so it joins up with itself where the
// texture repeats.
Texel patternAt(LinePattern pattern, const Vec2& point) {
    const float across = std::abs(point.y);
    const float wave = std::sin(point.x * kPi);
    switch (pattern) {
        case LinePattern::Solid:
            return {within(across, 1, 0.2f)};
        case LinePattern::Soft:
            return {within(across, 1, 1)};
        case LinePattern::Beam:
            return {within(across, 0.88f + 0.12f * wave, 0.65f), within(across, 0.36f + 0.08f * wave, 0.25f)};
        case LinePattern::Dashes:
            return {within(across, 1, 0.2f) * within(std::abs(point.x), 0.6f)};
        case LinePattern::Arrows:
            // The middle covers x from 0 to 0.8 and the edges from -0.8 to 0, so the arrow points
            // towards positive x.
            return {within(across, 1) * within(std::abs(point.x + 0.8f * across - 0.4f), 0.4f)};
        case LinePattern::Lightning: {
            // The arcsine of a sine is a zigzag. Three short ones ride on each long one, together
            // at most 0.63 off the middle.
            const float bolt = 0.25f * std::asin(wave) + 0.15f * std::asin(std::sin(3 * kPi * point.x + 1));
            return {within(std::abs(point.y - bolt), 0.4f, 0.35f), within(std::abs(point.y - bolt), 0.14f, 0.1f)};
        }
    }
    return {};
}

}  // namespace

Stamps::Stamps() {
    std::vector<std::uint32_t> texels;
    for (int layer = 0; layer < kShapeCount + kPatternCount; ++layer) {
        for (int i = 0; i < kSize * kSize; ++i) {
            const Vec2 point = Vec2(i % kSize, i / kSize) * (2.0f / (kSize - 1)) - 1.0f;
            const Texel texel = layer < kShapeCount ? shapeAt(static_cast<QuadShape>(layer), point)
                                                    : patternAt(static_cast<LinePattern>(layer - kShapeCount), point);
            texels.push_back(glm::packUnorm4x8({texel.cover, texel.heat, 0, 0}));
        }
    }
    bind();
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSize, kSize, kShapeCount + kPatternCount, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
    // Only level 0 is uploaded, and the default filter would need mipmaps.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Keeps a line's two sides from bleeding into each other, while x stays at the default, which
    // repeats.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Stamps::bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
}

float Stamps::layerOf(QuadShape shape) {
    return static_cast<float>(shape);
}

float Stamps::layerOf(LinePattern pattern) {
    return kShapeCount + static_cast<float>(pattern);
}

}  // namespace engine
