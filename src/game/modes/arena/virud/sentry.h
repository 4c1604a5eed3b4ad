#pragma once

#include "engine/content/asset.h"
#include "game/modes/arena/arena_turret.h"

namespace engine {
struct Material;
class Renderer;
}  // namespace engine

namespace ZiroruVirudSpace {

/// The sentry gun: it rises out of the ground, fires for a while, sinks again and is gone.
class ShaoPaoFire : public ArenaTurret {
public:
    float keepTime = 0;              ///< Seconds for which it fires.
    List<Ref<Renderer>> meshRander;  ///< The parts that change their look:
    Asset<Material> awakMaterial;    ///< while it rises,
    Asset<Material> keepMaterial;    ///< while it fires,
    Asset<Material> hideMaterial;    ///< and while it leaves.
    bool canFire = false;

    static void describe(Description<ShaoPaoFire>& d);

private:
    void onEnable() override;
    Routine StartFire();
    Routine ShowTower();
    void wear(const Material& material);
};

}  // namespace ZiroruVirudSpace
