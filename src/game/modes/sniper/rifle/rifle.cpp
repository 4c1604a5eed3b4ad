/*
 * Turns aim input into rotation of the rifle's object, and shots into bullets, skill effects,
 * recoil and cool-downs. The zoom, the state of the scope and the aim point live in GunLvCtrl, and
 * the methods here read them from there. Several tweens and the lock-on routine turn the same
 * object; canCelMove is how aiming and firing make the lock-on let go. A shot goes in a fixed
 * order: refresh the aim point, fire what is armed, then kick.
 */
#include "game/modes/sniper/rifle/rifle.h"

#include "engine/camera/camera.h"
#include "engine/canvas/button.h"
#include "engine/tween/view.h"
#include "game/core/audio_manager.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/rifle/bullet.h"
#include "game/modes/sniper/skills/explosive_shell.h"
#include "game/modes/sniper/skills/lure.h"
#include "game/modes/sniper/skills/mass_confusion.h"
#include "game/modes/sniper/skills/multi_headshot.h"
#include "game/modes/sniper/skills/passives.h"
#include "game/ui/cool_down.h"

namespace GunsModeSpace {
namespace {

constexpr float kDeadZone = 0.1f;
constexpr float kScopedAimPerDegree = 0.05f;  ///< Of the field of view: the closer the zoom, the slower the aim.

constexpr float kLockOnDelay = 0.12f;  ///< Longer than a step, so that an earlier lock-on has stopped.
constexpr float kLockOnStep = 0.1f;
constexpr int kLockOnSteps = 15;
constexpr float kLockOnHeight = 0.5f;

constexpr float kBoltDelay = 0.2f;
constexpr float kBoltVolume = 0.3f;
constexpr float kKickTime = 0.2f;
constexpr float kSettleTime = 0.3f;
constexpr float kKickThatStays = 0.3f;
constexpr float kCoolDownStepsPerSecond = 20;

// A range that wraps, such as 350 to 10, has to fail: std::clamp is undefined when the lower bound
// exceeds the upper, and the middle would come out as 180, on the opposite side.
bool isAngleRange(Vec2 limits) {
    return 0 <= limits.x && limits.x <= limits.y && limits.y < 360;
}

/// A tap or a recoil may have raised the aim past 0; read as 359, it would jump to the far limit.
float turnedWithin(Vec2 limits, float angle, float step) {
    // Measuring from the middle gives a signed offset. With limits 10 and 50 and an angle of 359,
    // the middle is 30 and the difference -31, so the result is -1 and clamps to 10; clamping 359
    // itself would give 50.
    const float middle = (limits.x + limits.y) / 2;
    return std::clamp(middle + angleDifference(middle, angle) + step, limits.x, limits.y);
}

}  // namespace

PlayerCtrl& rifle() {
    return GunLvCtrl::Instance().player->get<PlayerCtrl>();
}

void PlayerCtrl::describe(Description<PlayerCtrl>& d) {
    SETTINGS(d, maxDisY, maxDisX, y_Speed, x_Speed, bullect, bullectTrans, force, magazineMax, magazineHave,
             horHouZuoLi, verHouZuoLi, skilTrans);
    STATE(d, isBaoLieJian, isDuoChongBaoTou, isYinYouQi, canCelMove);
    OPERATIONS(d, Move, SetNewLook, SetXiFu, Shoot, SetHouZuoLi, AllFreeZing, ShuanJuShangTang);
    d.expects("yaw and pitch limits that lie within [0, 360) without wrapping",
              [](const PlayerCtrl& self) { return isAngleRange(self.maxDisY) && isAngleRange(self.maxDisX); });
}

void PlayerCtrl::onFirstRun() {
    GunLvCtrl::Instance().player = object();
}

void PlayerCtrl::Move(Vec2 movement) {
    GunLvCtrl& level = GunLvCtrl::Instance();
    // Written before the early return because CameraCtrl reads it every frame to decide whether to
    // sway. Idle input also leaves canCelMove alone, so a lock-on carries on until there is real
    // input.
    level.islenBreathe = std::abs(movement.x) < kDeadZone && std::abs(movement.y) < kDeadZone;
    if (level.islenBreathe) return;

    canCelMove = false;
    if (level.isBreathe) movement *= kScopedAimPerDegree * level.lenSize;
    const Vec3 angles = object().localAngles();
    object().setLocalAngles({turnedWithin(maxDisX, angles.x, -movement.y * x_Speed),
                             turnedWithin(maxDisY, angles.y, movement.x * y_Speed), angles.z});
}

void PlayerCtrl::SetNewLook(const Vec3& point) {
    tween::face(object(), point, kScopeStageTime).then(*this, [this] { zoomIn(); });
}

/// The player may close the scope again at any stage of its opening.
void PlayerCtrl::zoomIn() {
    GunLvCtrl& level = GunLvCtrl::Instance();
    if (!level.isBreathe) return;
    // isBreathe is read again when the zoom ends: if the scope was closed meanwhile, its overlay
    // stays hidden and the player's model visible.
    tween::fieldOfView(mainCamera(), level.lenSize, kScopeStageTime).then(level, [&level] {
        level.lenUI->setShown(level.isBreathe);
        level.playerModel->setShown(!level.isBreathe);
    });
}

Routine PlayerCtrl::lockOn(Ref<SceneObject> zombie) {
    canCelMove = false;
    co_await wait(kLockOnDelay);
    canCelMove = true;
    // The conditions are tested again after each wait, since the zombie may be gone, the scope
    // closed or the flag cleared by then. Fifteen steps of 0.1 s limit the tracking to about 1.5
    // s.
    for (int i = 0; i < kLockOnSteps && zombie && GunLvCtrl::Instance().isBreathe && canCelMove; ++i) {
        tween::face(object(), zombie->position() + kUp * kLockOnHeight + zombie->forward(), kLockOnStep);
        co_await wait(kLockOnStep);
    }
    canCelMove = false;
}

void PlayerCtrl::Shoot() {
    // With no rounds left nothing below happens, so an armed skill stays armed for a later shot.
    if (magazineHave <= 0) return;
    --magazineHave;
    // The last reading may be from before the last drag, and a shot has to go where the crosshair is.
    if (GunLvCtrl& level = GunLvCtrl::Instance(); level.isBreathe) level.takeAimPoint();
    fireWhatIsArmed();

    callLater(kBoltDelay, [this] { ShuanJuShangTang(); });
    const float rise = randomFloat(verHouZuoLi, 2 * verHouZuoLi);
    SetHouZuoLi(kUp * rise + kRight * randomFloat(-horHouZuoLi, horHouZuoLi));
}

// Each exchange disarms the skill as it fires. The shell and the lure return early and replace the
// bullet, while the multi-headshot falls through and fires one as well. If several are armed, the
// first in this order goes off and the rest wait for the next shots.
void PlayerCtrl::fireWhatIsArmed() {
    if (std::exchange(isBaoLieJian, false)) {
        BaoLieJian& shell = object().get<BaoLieJian>();
        shell.OnBaoLieJianShoot();
        return IceSkill(skilTrans->child("BaoLieDan"), shell.row().CD);
    }
    if (std::exchange(isYinYouQi, false)) {
        YinUpiQi& lure = object().get<YinUpiQi>();
        lure.OnBaoLieJianShoot();
        return IceSkill(skilTrans->child("YinYouQi"), lure.row().CD);
    }
    if (std::exchange(isDuoChongBaoTou, false)) {
        DuoChongBaoTou& headshots = object().get<DuoChongBaoTou>();
        headshots.OnDuoChongShot();
        IceSkill(skilTrans->child("DuoChongBaoTou"), headshots.row().CD);
    }
    fireBullet();
}

void PlayerCtrl::fireBullet() {
    SceneObject& bullet = launchBullet(*bullect, bullectTrans->position(), GunLvCtrl::Instance().posLen, force);
    if (const auto& piercing = object().get<ChuanJiaDamSkill>(); !piercing.Lock) {
        bullet.get<ChuanJiaDanDamage>().Init(piercing.row().chuanJiaDanType, piercing.row().chuanTouCount);
    }
}

void PlayerCtrl::ShuanJuShangTang() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::栓狙拉栓, kBoltVolume);
}

void PlayerCtrl::SetHouZuoLi(const Vec3& offset) {
    canCelMove = false;
    // Copied once, so that the kick and the settling start from the same point even if posLen
    // changes in between. An offset of 0.5 upward kicks by 0.5 and settles 0.15 above the old aim.
    const Vec3 aimed = GunLvCtrl::Instance().posLen;
    tween::face(object(), aimed + offset, kKickTime).then(*this, [this, settled = aimed + offset * kKickThatStays] {
        tween::face(object(), settled, kSettleTime);
    });
}

void PlayerCtrl::AllFreeZing() {
    AllConfused& confusion = object().get<AllConfused>();
    if (!confusion.Lock) IceSkill(skilTrans->child("QuanTiKunHuo"), confusion.OnAllConfused());
}

void PlayerCtrl::IceSkill(Ref<SceneObject> button, float seconds) {
    if (const auto& cooling = object().get<CoolingAcceleratedSkill>(); !cooling.Lock) seconds *= cooling.row().iceLess;
    button->child("Check").hide();
    // Rounds up, so a fraction of a step still counts: 10 s at an iceLess of 0.5 is 5 s, or 100
    // steps of 0.05 s, and 0.12 s becomes 3 steps.
    const int steps = truncateToInt(std::ceil(seconds * kCoolDownStepsPerSecond));
    start(coolDown(button->get<Button>(), steps, 1 / kCoolDownStepsPerSecond));
}

}  // namespace GunsModeSpace
