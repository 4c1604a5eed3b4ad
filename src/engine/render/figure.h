#pragma once

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a jointed body as one: a rigid model at each of the named objects below its own. `material.skin` dresses it.
/// A hidden joint hides its part.
class Figure : public Renderer {
public:
    std::map<std::string, Asset<Model>> parts;  ///< By the joint's name.

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    static void describe(Description<Figure>& d);

private:
    struct Limb {
        Ref<SceneObject> joint;
        const Model* model;
    };

    void onCreate() override;
    Ref<SceneObject> findJoint(const std::string& name) const;

    std::vector<Limb> limbs_;
    Bounds reach_;  ///< In its own space, with room for any pose.
};

}  // namespace engine
