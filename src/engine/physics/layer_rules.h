#pragma once

#include "engine/scene/component.h"

namespace engine {

class Node;

inline constexpr int kLayerCount = 32;

/// Which layers meet, as content/physics.yaml says. Casts pay it no heed.
class LayerRules {
public:
    LayerRules() { use(""); }

    /// The common rules, with the named variant laid over them unless the name is empty.
    void use(const std::string& variant);

    /// The mask of the layers whose solid colliders block those of `layer`, and make contacts with them.
    int blocking(int layer) const { return blocking_[layer]; }
    /// The mask of the layers that make trigger calls with `layer`. It includes the blocking ones.
    int noticing(int layer) const { return noticing_[layer]; }

private:
    using Masks = std::array<int, kLayerCount>;

    void apply(const Node& rules);

    Masks blocking_{};
    Masks noticing_{};
};

/// Puts a variant of the layer rules in force while it is in the scene, for a world that gives a layer its own meaning.
class LayerVariant : public Component {
public:
    std::string name;  ///< One of the `variants` in physics.yaml.

    static void describe(Description<LayerVariant>& d);

private:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace engine
