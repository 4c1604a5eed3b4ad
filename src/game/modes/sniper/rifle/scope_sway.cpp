/*
 * Sways the camera by a chain of linear turns to random angles, each drawn when the one before has
 * finished. It only reads the level's flags, which PlayerCtrl::Move helps to set.
 */
#include "game/modes/sniper/rifle/scope_sway.h"

#include "engine/tween/tween.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/skills/passives.h"

namespace GunsModeSpace {

void CameraCtrl::describe(Description<CameraCtrl>& d) {
    STATE(d, douDongLess, posTarget);
}

// Uses the plain lenBreathe rather than amplitude(), which needs level.player, and the rifle sets
// that in its own first run.
void CameraCtrl::onFirstRun() {
    drawTarget(GunLvCtrl::Instance().lenBreathe);
}

void CameraCtrl::onFrame() {
    const GunLvCtrl& level = GunLvCtrl::Instance();
    if (!level.islenBreathe || !level.isBreathe) return breakOffSway();
    if (moveTweeN.running()) return;
    moveTweeN = tween::turnLocal(object(), posTarget, level.lenBreathe_time).ease(Ease::Linear).then(*this, [this] {
        drawTarget(amplitude());
    });
}

float CameraCtrl::amplitude() const {
    const GunLvCtrl& level = GunLvCtrl::Instance();
    const Shivers& steadyAim = level.player->get<Shivers>();
    // A lenBreathe of 2 with a shiversLess of 0.25 and a douDongLess of 0.5 gives 0.75 degrees.
    return steadyAim.Lock ? level.lenBreathe : level.lenBreathe * (1 - steadyAim.row().shiversLess) * douDongLess;
}

void CameraCtrl::drawTarget(float degrees) {
    posTarget = {randomFloat(-degrees, degrees), randomFloat(-degrees, degrees), 0};
}

}  // namespace GunsModeSpace
