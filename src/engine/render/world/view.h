#pragma once

#include <string>

#include "engine/math/bounds.h"
#include "engine/math/rotation.h"
#include "engine/render/gl.h"

namespace engine {

class Atmosphere;
class Camera;

/// What the painters need to know of the camera that they draw for.
struct View {
    View(const Camera& camera, glm::ivec2 targetSize);

    /// Hands the sky, the fog and the camera to a program that was built with `withAir`.
    void applyTo(const gl::Program& program) const;
    bool sees(int layer) const { return layers >> layer & 1; }
    /// About how large a box looks, from corner to corner.
    float pixelsAcross(const Bounds& box) const { return length(box.size()) * pixelsPerUnit / box.distanceTo(eye); }
    /// From 1, near by, to 0, lost in the fog.
    float clarityAt(const Vec3& point) const;
    /// Under the veil.
    Color veiled(const Color& color) const;

    const Atmosphere& air;
    Mat4 worldToClip;
    Vec3 eye;
    Quat rotation;
    Vec3 toSun;
    float pixelsPerUnit;  ///< At distance 1.
    float fogStart;
    float fogEnd;
    unsigned layers;
    Vec4 veil{0};  ///< A translucent colour over the whole picture, premultiplied; see Overlay.
};

/// Puts `worldToClip`, `eye`, `skyAt(rise)`, `fogAt(distance)` and `veiled(premultipliedColor)` in front of a shader's
/// source. The sky's colours are those under the veil already. Since it is blended over the rest, a shader can take
/// the veil on wherever that costs least: it holds for a sum or blend of colours taken on one by one.
std::string withAir(std::string_view source);

}  // namespace engine
