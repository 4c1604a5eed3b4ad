#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
}  // namespace engine

/// What stands in the way of a camera's view of the hero and of what it rides, decided anew each frame and the same
/// for every camera. In the way is what a sight line from the eye to the hero's middle, its edges and its corners
/// meets, and what crowds the view of it: scenery other than buildings and the street in a tube from the eye, a little
/// broader than the hero, up to the hero's near side, or close to the eye and filling a tenth of the picture. Never in
/// the way are the hero and its gear, what it rides, and what it clings to, such as the wall that it climbs.
class SightOfHero {
public:
    SightOfHero(const SceneObject& eye, SceneObject& hero);

    List<Ref<SceneObject>> sceneryInTheWay() const;
    /// Whether this collider, met on the way to the hero, is scenery that may be faded.
    bool mayFade(const Collider& collider) const;

private:
    /// Whether it is scenery that stands about in the street, such as a tree or a lamp.
    bool crowds(const Collider& collider) const;
    void addInTheWay(const Collider& collider, List<Ref<SceneObject>>& found) const;
    bool mayFade(SceneObject& piece) const;
    /// Whether a sight line from the eye to any of these points passes through what shows of the piece.
    bool isSeenOnTheWay(const SceneObject& piece, std::span<const Vec3> to) const;
    bool isRidden(SceneObject& piece) const;
    bool isHeld(const Collider& collider) const;
    std::vector<Vec3> sightPoints() const;

    const SceneObject& eye_;
    const SceneObject& heroRoot_;
    Vec3 hero_;
    List<Ref<SceneObject>> rides_;  ///< Whole vehicles round the hero, such as the car that it drives.
    Bounds shape_;                  ///< Of the hero and what it rides, as they show.
    List<Ref<Collider>> held_;
};

/// Eases the scenery that is in the way to see-through within a few frames, and back once it is not.
class SceneryFading {
public:
    explicit SceneryFading(float clearOpacity) : clearOpacity_(clearOpacity) {}

    void update(const List<Ref<SceneObject>>& inTheWay);

private:
    struct Faded {
        Ref<SceneObject> piece;
        List<Ref<Renderer>> looks;
        List<Material> own;  ///< Each look's material from before the fade.
        bool inTheWay = true;
    };

    float clearOpacity_;
    std::vector<Faded> faded_;
};

/// The base of the components that make scenery see-through by its material's blend mode.
class OccluderFader : public Component {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    static void SetMaterialRenderingMode(Material& material, RenderingMode renderingMode);
};

/// Fades away the scenery in its trigger, and whatever else is in the way of the hero, and brings it back once it is
/// not in the way.
class CameraHide : public OccluderFader {
private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    List<Ref<Collider>> inside_;
    SceneryFading fading_{0};
};

/// On a camera: whatever stands between it and the hero, or what the hero rides, is see-through.
class CollisionHandling : public OccluderFader {
public:
    CollisionHandling();

    Ref<SceneObject> player_Transform;
    List<Ref<SceneObject>> collideredObjects;          ///< In the way in this frame.
    List<Ref<SceneObject>> bufferOfCollideredObjects;  ///< In the way in the frame before.

    static void SetMaterialsColor(Ref<Renderer> r, bool isClear);

    static void describe(Description<CollisionHandling>& d);

private:
    void onFrame() override;

    SceneryFading fading_;
};
