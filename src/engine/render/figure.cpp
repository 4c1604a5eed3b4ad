/*
 * Matches the named parts to joints once, on creation, and from then on draws each model at its
 * joint's current matrix. The same pass gathers the models' bounds at rest in the body's space, so
 * a bounds query only has to carry a stored box into the world. Changes to the parts after
 * creation do not reach the limbs.
 */
#include "engine/render/figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr float kPoseMargin = 0.4f;  ///< How far limbs may swing out of the rest pose, as a share of its longest side.

/// Built from local places, so that it also holds for a figure that starts out scaled to nothing.
Mat4 placeWithin(const SceneObject& joint, const SceneObject& body) {
    // The climb through the parents ends only here, so the joint must be the body or lie below it.
    if (&joint == &body) return Mat4(1);
    const Mat4 parent = glm::translate(placeWithin(*joint.parent(), body), joint.localPosition());
    return glm::scale(parent * glm::mat4_cast(joint.localRotation()), joint.localScale());
}

}  // namespace

Bounds Figure::bounds() const {
    return reach_.transformed(body().matrix());
}

Bounds Figure::restBounds() const {
    return rest_.transformed(body().matrix());
}

void Figure::draw(DrawList& list) const {
    // Lives to the end of the function, so it spans every read of a joint's matrix.
    const DrawnPose pose(animator_.orNull());
    for (const Limb& limb : limbs_) {
        if (limb.joint && limb.joint->active()) list.add(*limb.model, limb.joint->matrix(), material);
    }
}

void Figure::onCreate() {
    Bounds rest;
    for (const auto& [name, model] : parts) {
        if (!model) continue;
        for (const Ref<SceneObject>& joint : jointsFor(name)) {
            limbs_.push_back({joint, model.orNull()});
            rest.include(model->bounds.transformed(placeWithin(*joint, body())));
        }
    }
    animator_ = object().findAbove<Animator>();
    rest_ = rest;
    // A body that measures 1 by 2 by 0.5 at rest is widened by 0.4 * 2 = 0.8.
    reach_ = rest.widened(kPoseMargin * std::max({rest.size().x, rest.size().y, rest.size().z}));
}

const SceneObject& Figure::body() const {
    return object().childCount() == 0 && object().parent() ? *object().parent() : object();
}

List<Ref<SceneObject>> Figure::jointsFor(const std::string& part) const {
    // An exact name wins; the sides are tried only without one.
    if (const Ref<SceneObject> joint = body().findDescendant(part)) return {joint};
    List<Ref<SceneObject>> pair;
    for (const std::string& name : {"Left" + part, "Right" + part}) {
        const Ref<SceneObject> joint = body().findDescendant(name);
        // A side with an entry of its own is left to it: given "Hand" and "LeftHand", "Hand"
        // yields just the right joint, so the left one is not drawn twice.
        if (joint && !parts.contains(name)) pair.push_back(joint);
    }
    return pair;
}

void Figure::describe(Description<Figure>& d) {
    d.extends<Renderer>();
    SETTINGS(d, parts);
    d.expects("an object below it for each of its parts", [](const Figure& figure) {
        return std::ranges::none_of(figure.parts,
                                    [&](const auto& part) { return figure.jointsFor(part.first).empty(); });
    });
}

}  // namespace engine
