#pragma once

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace engine {

class Animator;

/// Draws a jointed body as one: a rigid model at each of the named objects below its own. `material.skin` dresses it.
/// A hidden joint hides its part. On an object without children it uses its parent's, so several looks can share a rig.
class Figure : public Renderer {
public:
    std::map<std::string, Asset<Model>> parts;  ///< By the joint's name. "Hand" also means "LeftHand" and "RightHand".

    Bounds bounds() const override;
    /// In the world, as it stands at rest: without the room kept for its limbs to swing out.
    Bounds restBounds() const;
    void draw(DrawList& list) const override;

    static void describe(Description<Figure>& d);

private:
    struct Limb {
        Ref<SceneObject> joint;
        const Model* model;
    };

    void onCreate() override;
    const SceneObject& body() const;
    List<Ref<SceneObject>> jointsFor(const std::string& part) const;

    Ref<Animator> animator_;
    std::vector<Limb> limbs_;
    Bounds rest_;   ///< In its body's space.
    Bounds reach_;  ///< The same, with room for any pose.
};

}  // namespace engine
