/*
 * Flattens a model and its material into one plain piece, and empties the list for the next
 * gathering.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"

namespace engine {

void DrawList::add(const Model& model, const Mat4& matrix, const Material& material) {
    // Fully faded things are left out here, additive ones too.
    if (material.opacity() <= 0) return;
    pieces.push_back({&model, material.skin.orNull(), matrix, material.color.withOpacity(material.opacity()),
                      material.shading != Shading::Unlit, material.blend == Blend::Additive});
}

void DrawList::clear() {
    pieces.clear();
    quads.clear();
    bands.clear();
}

}  // namespace engine
