#pragma once

#include "game/prelude.h"

namespace engine {
struct Material;
class Renderer;
}  // namespace engine

/// The base of the components that make scenery see-through by its material's blend mode.
class OccluderFader : public Component {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    static void SetMaterialRenderingMode(Material& material, RenderingMode renderingMode);
};

/// Fades away the scenery that enters its trigger, and brings it back when it leaves.
class CameraHide : public OccluderFader {
private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    List<Ref<SceneObject>> inside_;
};

/// On a camera: whatever stands between it and the hero, or what the hero rides, is see-through.
class CollisionHandling : public OccluderFader {
public:
    Ref<SceneObject> player_Transform;
    List<Ref<SceneObject>> collideredObjects;          ///< In the way in this frame.
    List<Ref<SceneObject>> bufferOfCollideredObjects;  ///< In the way in the frame before.

    static void SetMaterialsColor(Ref<Renderer> r, bool isClear);

    static void describe(Description<CollisionHandling>& d);

private:
    void onFrame() override;
    List<Ref<SceneObject>> findOccluders() const;
    std::vector<Vec3> sightPoints(const Vec3& hero) const;
};
