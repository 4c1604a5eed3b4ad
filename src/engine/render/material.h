#pragma once

#include <map>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

/// Colours for the named slots of models: the texture that dresses a figure or paints a car.
struct Skin {
    std::map<std::string, Color> colors;

    static Skin fromContent(const Node& node);
};

enum class Blend {
    Opaque,       ///< Ignores opacity.
    Cutout,       ///< Opaque from half opacity up, and otherwise not there.
    Fade,         ///< By its opacity.
    Transparent,  ///< Looks like Fade, as no surface has highlights to keep.
    Additive,     ///< Adds light.
};

enum class Shading {
    Lit,
    Unlit,
    SeeThrough,  ///< Lit, and blended by its opacity whatever the blend mode.
};

/// "Diffuse", "Unlit" or "Transparent/Diffuse"; any other name is a Fault.
Shading shadingNamed(std::string_view name);

/// How a renderer's surface looks. Each renderer has its own; a field that holds one to hand out is an Asset<Material>.
struct Material {
    Color color = kWhite;  ///< Multiplies the model's colours.
    Blend blend = Blend::Opaque;
    Shading shading = Shading::Lit;
    Asset<Skin> skin;
    Vec2 textureScale{1};   ///< x: how often a line's pattern repeats from end to end.
    Vec2 textureOffset{0};  ///< x: how far the pattern has scrolled, in repeats.

    /// How much of it shows, given the blend mode.
    float opacity() const;
    /// Hides what is behind it.
    bool isSolid() const { return blend != Blend::Additive && opacity() >= 1; }

    static void describe(Description<Material>& d);
};

}  // namespace engine
