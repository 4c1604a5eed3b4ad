/*
 * Carries a wingman from launch to wreck. `enlist` frees it from its parent and lists it, and
 * `setUp` must run before the first shot because it finds the muzzle; derived drones then call the
 * flying and shooting steps. Fatal damage runs from `BeAttack` through `die` to `Hide`, which
 * gives up the list entry and the slot at once, although the object stays for another second.
 */
#include "game/combat/drones/drone.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/combat/skills/skill_kit.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/util/facing.h"

namespace {

constexpr int kShotKinds = 10;
constexpr int kShotLayer = 10;
constexpr float kScale = 0.3f;
constexpr float kWreckTime = 1;

}  // namespace

void DroneSlot::describe(Description<DroneSlot>& d) {
    SETTINGS(d, liaoJiTran, isInit);
}

DroneSlot* firstFreeSlot(List<DroneSlot>& slots) {
    // The slot is not marked here. The pointer leads into the list itself, so the caller takes the
    // slot by setting `isInit` through it.
    const auto found = std::ranges::find(slots, false, &DroneSlot::isInit);
    return found == slots.end() ? nullptr : &*found;
}

void WingmanDrone::describe(Description<WingmanDrone>& d) {
    SETTINGS(d, Prefabs, Prefab, transClose, floowTime, blood, gameShow, floowDis);
    STATE(d, targetGameObject, firePoint, isFire, fireTime, oldPos, offasPos, offSet, moveAround);
    OPERATIONS(d, StartFire, EndFire, BeAttack, Hide);
}

void WingmanDrone::enlist(SceneObject& slot, const List<Ref<SceneObject>>& shots) {
    Prefabs = shots;
    Prefab = randomInt(0, kShotKinds);
    transClose = slot;
    object().setTag("LiaoJi");
    // Detached before it is scaled, so that 0.3 is its own size and not a share of a parent's.
    object().setParent(nullptr);
    object().setRotation(kNoRotation);
    object().setLocalScale(Vec3(kScale));
    GameManager::Instance().liaoJiList.add(object());
}

void WingmanDrone::setUp(const SceneObject& hero) {
    offSet = hero.position() - object().position();
    object().setPosition(hero.position() + kUp * 0.5f);
    offasPos = {randomFloat(-1.2f, 2), randomFloat(-0.5f, 2), randomFloat(-1.2f, 2)};
    oldPos = object().position();
    fireTime = kShotInterval;
    firePoint = object().child("Player_2017FeiDan");
}

void WingmanDrone::StartFire() {
    object().get<Animator>().setFlag("Fit", true);
}

void WingmanDrone::EndFire() {
    isFire = false;
    object().get<Animator>().setFlag("Fit", false);
    const Ref<SceneObject> hero = GameManager::Instance().player;
    // A wreck is no longer turned. The call from `die` still turns it, as `Hide` sets the flag
    // afterwards.
    if (!moveAround && hero) Tools::PosSwich::RotationAt(object(), hero);
}

void WingmanDrone::shootAt(const Vec3& point) {
    AudioManager::Instance().AudioPlayerEffect(SoundType::机器人攻击, 2);
    // Kind 7 with three templates fires entry 1.
    SceneObject& shot = clone(*Prefabs[Prefab % std::max(Prefabs.count(), 1)], firePoint->position());
    shot.setLayer(kShotLayer);
    shot.face(point);
    object().face(point);
    fireTime = kShotInterval;
}

Vec3 WingmanDrone::idleAimPoint() {
    return GameManager::Instance().player->forward() * 100.0f;
}

void WingmanDrone::approach(const Vec3& point, float step) {
    object().setPosition(stepToward(object().position(), point, step));
}

void WingmanDrone::driftToSlot() {
    // At 0.1 a gap of 10 becomes 9, then 8.1: the drone slows as it nears its slot.
    if (transClose) object().setPosition(blend(object().position(), transClose->position(), floowTime));
}

void WingmanDrone::BeAttack(int damage) {
    blood -= damage;
    // Without the second test, hits during the wreck's last second would run `die` again.
    if (blood <= 0 && !moveAround) die();
}

void WingmanDrone::die() {
    object().get<BoxCollider>().setEnabled(true);
    // Lets the wreck fall.
    object().get<Body>().gravity = true;
    EndFire();
    object().child("Explosion").show();
    if (gameShow) gameShow->remove();
    Hide();
}

void WingmanDrone::Hide() {
    moveAround = true;
    object().removeAfter(kWreckTime);
    GameManager::Instance().liaoJiList.remove(object());
    // The wingmen's list is left before this return, so a drone without a slot keeper drops out of
    // it too.
    if (!companionPlaneCtrl) return;
    for (DroneSlot& slot : companionPlaneCtrl->rebortClass.liaoJiTrans) {
        if (slot.liaoJiTran == transClose) slot.isInit = false;
    }
}
