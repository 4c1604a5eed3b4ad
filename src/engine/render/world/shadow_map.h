#pragma once

#include <unordered_map>

#include "engine/math/bounds.h"
#include "engine/render/world/mesh_batches.h"

namespace engine {

class Renderer;
struct View;

/// The sun's shadows round the camera. Those of the scenery are kept from frame to frame, and drawn anew only when it
/// changes or the camera has travelled; each frame adds what moves to a copy of them.
class ShadowMap {
public:
    explicit ShadowMap(MeshBatches& meshes);

    /// Changes the framebuffer and the viewport.
    void update(const View& view);

    bool covers(const Bounds& bounds) const;
    /// Sets `worldToShadow` and `shadowTexel`, and binds the map.
    void applyTo(const gl::Program& program) const;

private:
    /// A depth picture as the sun sees it.
    struct Layer {
        Layer();
        gl::Texture depth;
        gl::Name frame{glGenFramebuffers, glDeleteFramebuffers};
    };

    using Casters = std::vector<const Renderer*>;

    /// Puts the map where the view needs it. False when it is good where it is.
    bool aim(const View& view);
    bool sceneryChanged(const Casters& scenery) const;
    bool isKept(const Renderer& renderer) const;
    void drawScenery(const Casters& scenery);
    void eraseMovers();
    void drawMovers(const Casters& casters, const View& view);
    void draw(const Layer& layer, const Casters& casters);
    float texelSize() const;

    MeshBatches& meshes_;
    gl::Program program_;
    Layer scenery_;
    Layer all_;
    /// What is in `scenery_`, each with its object's serial, as an address may be used again.
    std::unordered_map<const Renderer*, std::uint64_t> kept_;
    Bounds overdrawn_;  ///< Where the two layers differ, in clip space.
    Mat4 worldToClip_{1};
    Vec3 center_{0};
    Vec3 sunAngles_{0};
    float range_ = 0;
};

}  // namespace engine
