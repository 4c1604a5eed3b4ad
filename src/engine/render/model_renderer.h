#pragma once

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws one rigid model at its object.
class ModelRenderer : public Renderer {
public:
    Asset<Model> model;

    Bounds bounds() const override;
    void draw(DrawList& list) const override;
    bool isScenery() const override { return !hasMoved_; }

    static void describe(Description<ModelRenderer>& d);

private:
    void onEnable() override;
    void onMoved() override;

    mutable Bounds bounds_;
    mutable const Model* measured_ = nullptr;  ///< Whose bounds those are; none after a move.
    bool hasMoved_ = false;
};

}  // namespace engine
