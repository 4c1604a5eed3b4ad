#include "game/camera/occluder_fader.h"

#include "engine/physics/casts.h"
#include "engine/render/debug_drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/view.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kClearOpacity = 0.4f;
/// How far toward the edges of the hero's shape the sight lines go: a box is broader than the figure in it.
constexpr float kSightSpread = 0.8f;

/// How far from the hero's middle what it clings to or leans on may reach, such as the wall that it climbs.
constexpr float kHoldReach = 0.8f;

/// Neither the hero nor any figure is ever faded.
Ref<ModelRenderer> sceneryOf(const Collider& collider) {
    return collider.object().hasTag("Player") ? nullptr : collider.object().find<ModelRenderer>();
}

Tween fade(ModelRenderer& scenery, float opacity) {
    return tween::materialColor(scenery, scenery.material.color.withOpacity(opacity), kFadeSeconds);
}

/// What the hero clings to stands beside it, not in front of it, even where the view meets it at a slant.
bool isHeldByHero(const Collider& collider) {
    const Ref<SceneObject> hero = GameManager::Instance().player;
    if (!hero) return false;
    const List<Ref<Collider>> near = collidersWithin(hero->position() + kUp, kHoldReach);
    return std::ranges::any_of(near, [&](const Ref<Collider>& one) { return &*one == &collider; });
}

}  // namespace

void OccluderFader::SetMaterialRenderingMode(Material& material, RenderingMode renderingMode) {
    switch (renderingMode) {
        case RenderingMode::Opaque:
            material.blend = Blend::Opaque;
            break;
        case RenderingMode::Cutout:
            material.blend = Blend::Cutout;
            break;
        case RenderingMode::Fade:
            material.blend = Blend::Fade;
            break;
        case RenderingMode::Transparent:
            material.blend = Blend::Transparent;
            break;
    }
}

void CameraHide::onTriggerEnter(Collider& other) {
    const Ref<ModelRenderer> scenery = sceneryOf(other);
    if (!scenery || isHeldByHero(other)) return;
    inside_.push_back(other.object());
    SetMaterialRenderingMode(scenery->material, RenderingMode::Transparent);
    fade(*scenery, 0);
}

void CameraHide::onTriggerExit(Collider& other) {
    const Ref<ModelRenderer> scenery = sceneryOf(other);
    if (!scenery) return;
    inside_.remove(other.object());
    fade(*scenery, 1).then(*scenery, [scenery, fader = Ref(*this)] {
        const bool isBackInTheWay = fader && fader->inside_.contains(scenery->object());
        if (!isBackInTheWay) SetMaterialRenderingMode(scenery->material, RenderingMode::Opaque);
    });
}

void CollisionHandling::describe(Description<CollisionHandling>& d) {
    SETTINGS(d, player_Transform);
    STATE(d, collideredObjects, bufferOfCollideredObjects);
}

void CollisionHandling::SetMaterialsColor(Ref<Renderer> r, bool isClear) {
    if (!r) return;
    SetMaterialRenderingMode(r->material, isClear ? RenderingMode::Transparent : RenderingMode::Opaque);
    r->material.color.a = isClear ? kClearOpacity : 1;
}

void CollisionHandling::onFrame() {
    bufferOfCollideredObjects = std::exchange(collideredObjects, findOccluders());
    for (const Ref<SceneObject>& before : bufferOfCollideredObjects) {
        if (before) SetMaterialsColor(before->find<Renderer>(), false);
    }
    for (const Ref<SceneObject>& now : collideredObjects) SetMaterialsColor(now->find<Renderer>(), true);
}

List<Ref<SceneObject>> CollisionHandling::findOccluders() const {
    List<Ref<SceneObject>> found;
    if (!player_Transform) return found;
    const Vec3 hero = player_Transform->position();
    const Vec3 camera = object().position();
    debugDrawing().color = kRed;
    debugDrawing().line(hero, camera);
    const SceneObject& heroRoot = player_Transform->root();
    for (const Vec3& from : sightPoints(hero)) {
        for (const Hit& hit : castRayThrough(from, camera - from, distance(from, camera))) {
            // What the hero is inside of, such as the mech, is not in the way, nor is the hero's own gear.
            const bool surroundsHero = hit.distance == 0;
            const bool isHeros = &hit.object->root() == &heroRoot;
            const bool isNamedOut = hit.object->name() == "Plane" || hit.object->name() == "Cube";
            if (!surroundsHero && !isHeros && !isNamedOut && !found.contains(hit.object)) found.push_back(hit.object);
        }
    }
    return found;
}

/// The hero's position and points spread over what shows of the hero, such as the mech that it rides, as the camera
/// sees it: whatever stands in front of any of them hides some of the hero.
std::vector<Vec3> CollisionHandling::sightPoints(const Vec3& hero) const {
    std::vector<Vec3> points{hero};
    Bounds shape;
    for (const Ref<Renderer>& part : player_Transform->root().findAllBelow<Renderer>()) {
        if (!dynamic_cast<const BandRenderer*>(&*part)) shape.include(part->bounds());
    }
    if (shape.empty()) return points;
    const Vec3 center = shape.center();
    const Vec3 half = shape.size() / 2.0f;
    // Across the view, as far as the shape reaches that way.
    const Vec3 right = object().right();
    const Vec3 aside = glm::normalize(Vec3(right.x, 0, right.z) + Vec3(0, 0, 1e-6f)) *
                       (std::abs(right.x) * half.x + std::abs(right.z) * half.z);
    const Vec3 up{0, half.y, 0};
    for (const Vec3& offset : {Vec3(0), up, -up, aside, -aside}) points.push_back(center + offset * kSightSpread);
    return points;
}
