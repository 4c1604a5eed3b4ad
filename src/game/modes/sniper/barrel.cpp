/*
 * Turns a hit on a barrel, whatever its strength, into an explosion that sends the same full
 * damage to each zombie in range.
 */
#include "game/modes/sniper/barrel.h"

#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "game/modes/sniper/level_controller.h"

namespace GunsModeSpace {
namespace {

constexpr float kAftermathTime = 10;

}

void OilCtrl::describe(Description<OilCtrl>& d) {
    SETTINGS(d, damage, atkDisdance);
    OPERATIONS(d, BeAttack, BeJiangZhi);
}

void OilCtrl::BeAttack(int) {
    // The barrel is switched off piece by piece, since its explosion is a child and would vanish
    // with a hidden or removed parent.
    object().get<BoxCollider>().setEnabled(false);
    object().child(0).show();
    object().get<ModelRenderer>().setEnabled(false);
    object().removeAfter(kAftermathTime);
    for (const Ref<SceneObject>& zombie : GunLvCtrl::Instance().enemiesWithin(atkDisdance, object().position())) {
        zombie->send("BeAttack", damage);
    }
}

}  // namespace GunsModeSpace
