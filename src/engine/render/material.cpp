/*
 * Reads skins and shader names from content, and works out how much of a surface shows.
 */
#include "engine/render/material.h"

#include "engine/scene/scene.h"

namespace engine {

Skin Skin::fromContent(const Node& node) {
    return {readValue<std::map<std::string, Color>>(node)};
}

Shading shadingNamed(std::string_view name) {
    if (name == "Diffuse") return Shading::Lit;
    if (name == "Unlit") return Shading::Unlit;
    if (name == "Transparent/Diffuse") return Shading::SeeThrough;
    fault(fmt::format("there is no shader named \"{}\"", name));
}

float Material::opacity() const {
    // See-through shading passes over the blend mode: an alpha of 0.4 with Opaque gives 0.4 here,
    // where Lit gives 1.
    if (shading != Shading::SeeThrough) {
        if (blend == Blend::Opaque) return 1;
        if (blend == Blend::Cutout) return color.a >= 0.5f ? 1 : 0;
    }
    return clamp01(color.a);
}

void Material::describe(Description<Material>& d) {
    SETTINGS(d, color, blend, shading, skin, textureScale, textureOffset);
}

}  // namespace engine
