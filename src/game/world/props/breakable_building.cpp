/*
 * Lets a building collapse and come back through two components that work on each other. With no
 * strength left, BuildingCtrl shows the child "DesGroup", which sets off BuildingBroken::onEnable:
 * it hides the building, restacks the pieces and starts two timers. The first hides the debris
 * after 5 seconds, and the second, 75 seconds after the collapse, shows the building and calls
 * InitPos.
 */
#include "game/world/props/breakable_building.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace {

constexpr int kBlastDamage = 50;
constexpr tween::Shake kBlastShake{.strength = Vec3(0.5f)};
constexpr float kShakeSeconds = 0.5f;
constexpr int kWantedValue = 1;
constexpr float kDebrisSeconds = 5;
constexpr float kRebuildSeconds = 75;

}  // namespace

void BuildingCtrl::describe(Description<BuildingCtrl>& d) {
    SETTINGS(d, blood);
    STATE(d, pos, eur);
    OPERATIONS(d, Broken, Brokened, InitPos);
}

void BuildingCtrl::onFirstRun() {
    pos = object().position();
    eur = object().angles();
}

// A full strength of 450 lasts for nine blasts of 50: eight leave 50, and the ninth collapses it.
void BuildingCtrl::Broken() {
    blood -= kBlastDamage;
    tween::shakeScale(object(), kBlastShake, kShakeSeconds);
    if (blood <= 0) Brokened();
}

void BuildingCtrl::Brokened() {
    object().child("DesGroup").show();
    GameManager::Instance().CirValeChange(kWantedValue);
    setSolid(false);
    // Refilled at the collapse already, as InitPos does not touch it.
    blood = kFullStrength;
}

void BuildingCtrl::InitPos() {
    object().setPosition(pos);
    object().setAngles(eur);
    setSolid(true);
}

void BuildingCtrl::setSolid(bool solid) const {
    for (const Ref<Collider> collider : object().findAllBelow<Collider>()) {
        // The search also reaches colliders of the children, and those of the debris are left as
        // they are.
        if (&collider->object() == &object()) collider->setEnabled(solid);
    }
}

void BuildingBroken::describe(Description<BuildingBroken>& d) {
    STATE(d, brokenListPos);
    OPERATIONS(d, DestoryBroken, InitBuilding);
}

// Recorded before onEnable restacks them by child index, so the pieces must keep their number and
// order.
void BuildingBroken::onCreate() {
    for (const Ref<SceneObject> piece : object().children()) brokenListPos.push_back(piece->position());
}

void BuildingBroken::onEnable() {
    callLater(kDebrisSeconds, [this] { DestoryBroken(); });
    callLater(kRebuildSeconds, [this] { InitBuilding(); });
    showBuilding(false);
    restack();
}

void BuildingBroken::onFirstRun() {
    showOtherParts(false);
}

void BuildingBroken::restack() const {
    for (int i = 0; i < brokenListPos.count(); ++i) {
        SceneObject& piece = object().child(i);
        piece.setPosition(brokenListPos[i]);
        if (const Ref<Body> body = piece.find<Body>()) body->velocity = body->spin = Vec3(0);
    }
}

void BuildingBroken::DestoryBroken() {
    object().hide();
}

void BuildingBroken::InitBuilding() {
    showOtherParts(true);
    showBuilding(true);
    object().parent()->get<BuildingCtrl>().InitPos();
}

void BuildingBroken::showBuilding(bool shown) const {
    SceneObject& building = *object().parent();
    building.get<Renderer>().setEnabled(shown);
    building.get<BuildingCtrl>().setEnabled(shown);
}

void BuildingBroken::showOtherParts(bool shown) const {
    for (const Ref<SceneObject> part : object().parent()->children()) {
        // Leaves out the debris itself: showing it here would run onEnable again and start another
        // collapse.
        if (part != Ref(object())) part->setShown(shown);
    }
}
