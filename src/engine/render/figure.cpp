#include "engine/render/figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr float kPoseMargin = 0.4f;  ///< How far limbs may swing out of the rest pose, as a share of its longest side.

/// Built from local places, so that it also holds for a figure that starts out scaled to nothing.
Mat4 placeWithin(const SceneObject& joint, const SceneObject& body) {
    if (&joint == &body) return Mat4(1);
    const Mat4 parent = glm::translate(placeWithin(*joint.parent(), body), joint.localPosition());
    return glm::scale(parent * glm::mat4_cast(joint.localRotation()), joint.localScale());
}

}  // namespace

Bounds Figure::bounds() const {
    return reach_.transformed(object().matrix());
}

void Figure::draw(DrawList& list) const {
    for (const Limb& limb : limbs_) {
        if (limb.joint && limb.joint->active()) list.add(*limb.model, limb.joint->matrix(), material);
    }
}

void Figure::onCreate() {
    Bounds rest;
    for (const auto& [name, model] : parts) {
        if (!model) continue;
        const Ref<SceneObject> joint = findJoint(name);
        limbs_.push_back({joint, model.orNull()});
        rest.include(model->bounds.transformed(placeWithin(*joint, object())));
    }
    reach_ = rest.widened(kPoseMargin * std::max({rest.size().x, rest.size().y, rest.size().z}));
}

Ref<SceneObject> Figure::findJoint(const std::string& name) const {
    return object().findDescendant(name);
}

void Figure::describe(Description<Figure>& d) {
    d.extends<Renderer>();
    SETTINGS(d, parts);
    d.expects("an object below it for each of its parts", [](const Figure& figure) {
        return std::ranges::all_of(figure.parts, [&](const auto& part) { return bool(figure.findJoint(part.first)); });
    });
}

}  // namespace engine
