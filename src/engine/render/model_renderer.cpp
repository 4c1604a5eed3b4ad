/*
 * Adds its model, or each cell of a broad one, to the draw list, and keeps the world bounds until
 * the object moves or the model changes. `measured_` is the key of that cache and also the sign
 * that the bounds were asked for: a move after that ends its time as scenery for good.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace engine {

Bounds ModelRenderer::bounds() const {
    if (!model) return {object().position(), object().position()};
    // An object that is not live is measured on every call.
    if (measured_ != model.orNull() || !live()) {
        bounds_ = model->bounds.transformed(object().matrix());
        measured_ = model.orNull();
    }
    return bounds_;
}

void ModelRenderer::draw(DrawList& list) const {
    if (!model) return;
    if (model->cells.empty()) return list.add(*model, object().matrix(), material);
    for (const Model& cell : model->cells) list.add(cell, object().matrix(), material);
}

void ModelRenderer::onEnable() {
    Renderer::onEnable();
    object().reportMoves();
    measured_ = nullptr;
}

void ModelRenderer::onMoved() {
    // Being put in place before anything has looked at it is no move.
    if (measured_) hasMoved_ = true;
    measured_ = nullptr;
}

void ModelRenderer::describe(Description<ModelRenderer>& d) {
    d.extends<Renderer>();
    SETTINGS(d, model);
}

}  // namespace engine
