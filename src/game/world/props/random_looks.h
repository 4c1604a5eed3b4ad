#pragma once

#include "engine/content/asset.h"
#include "game/prelude.h"

namespace engine {
struct Material;
}

namespace Modularity {

/// Gives a pedestrian one of several looks, at random.
class ChangeSkin : public Component {
public:
    enum class ModelType { NPC, SOLDIER };

    struct SkinModelChange {
        List<Ref<SceneObject>> _model;  ///< The parts that make up this look.
        // Never read in play.
        std::string name;
        ModelType modelType = ModelType::NPC;
        int index = 0;
        static void describe(Description<SkinModelChange>& d);
    };

    static constexpr int kNoLook = -1;

    List<SkinModelChange> skinModelChange;

    void ChangeSkins(int index);

    static void describe(Description<ChangeSkin>& d);

private:
    void onFirstRun() override;

    List<Ref<SceneObject>> models;  ///< The parts of all looks.
};

/// Gives its object one of several materials, at random: a car's paint.
class ChangeMaterial : public Component {
public:
    List<Asset<Material>> materialsChange;

    static void describe(Description<ChangeMaterial>& d);

private:
    void onFirstRun() override;
};

}  // namespace Modularity
