/*
 * Moves the protected character by two sets of state: the animation that is playing, which onFrame
 * reads to choose her behaviour, and stateValue, which decides whether a requested animation may
 * interrupt. She walks until she is near her post, then idles, flinches from close zombies and
 * returns when she has strayed. Crawlers reach her through BePullDown, and she gets up when the
 * last of them no longer exists. Damage runs apart from all this, through BeAttack.
 */
#include "game/modes/sniper/protected_character.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "game/modes/sniper/hud/marker.h"
#include "game/modes/sniper/level_controller.h"
#include "game/util/facing.h"

namespace GunsModeSpace {
namespace {

constexpr float kAtPost = 1;
// Wider than kAtPost, so that she does not dither: she stops within 1 of the post, and a nudge to
// 1.5 does not send her back.
constexpr float kOffPost = 2;
constexpr float kFlinchDistance = 3;
constexpr float kFlinchTime = 2;
constexpr float kPullDownDelay = 0.5f;
constexpr float kStruckDelay = 0.3f;
constexpr float kFadeShare = 0.2f;

}  // namespace

void JaneCtr::describe(Description<JaneCtr>& d) {
    SETTINGS(d, defcultHP, xifuUI, dis, movePos, LookTarget);
    STATE(d, _hp, excitHurt, pullDownEnemy, stateValue);
    OPERATIONS(d, BeAttack, BeJiangZhi, BePullDown, RecoverIdle);
    d.expects("a defcultHP above 0", [](const JaneCtr& jane) { return jane.defcultHP > 0; });
}

void JaneCtr::onFirstRun() {
    GunLvCtrl::Instance().jane = object();
    healFully();
    anim = object().get<Animator>();
    anim->play("Walking");
}

void JaneCtr::onFrame() {
    XiFuUICtrl();
    // While she walks, flinching and standing up are not considered.
    if (anim->isIn("Walking")) return stopAtPost();
    standUpIfFreed();
    JudgeEnemyToJanePos();
    if (anim->isIn("Idle")) holdPost();
}

void JaneCtr::XiFuUICtrl() {
    if (xifuUI) placeMarker(*xifuUI, object(), healthShare(), dis);
}

void JaneCtr::stopAtPost() {
    if (object().distanceTo(*movePos) >= kAtPost) return;
    anim->play("Idle");
    faceTheYard();
}

void JaneCtr::holdPost() {
    if (object().distanceTo(*movePos) > kOffPost) object().get<Agent>().headFor(movePos->position());
    faceTheYard();
}

void JaneCtr::faceTheYard() {
    Tools::PosSwich::RotationAt(object(), object().position() - kRight);
}

bool JaneCtr::isDown() const {
    return anim->isIn("Fall") || anim->isIn("Kicking Out 0");
}

void JaneCtr::JudgeEnemyToJanePos() {
    if (isDown()) return;
    // Hurt1 is not restarted while it plays. If a zombie stays close, she goes back to Idle after
    // 2 seconds and flinches again in the next frame.
    if (!anim->isIn("Hurt1") && !GunLvCtrl::Instance().enemiesWithin(kFlinchDistance, object().position()).empty()) {
        anim->play("Hurt1");
        excitHurt = 0;
        return;
    }
    excitHurt += frameTime();
    if (excitHurt >= kFlinchTime) anim->play("Idle");
}

void JaneCtr::BeAttack(int damage) {
    // Later hits are dropped, so the defeat panel is shown once. From 10, hits of 4 leave 6, 2 and
    // then -2, which shows it.
    if (_hp <= 0) return;
    _hp -= damage;
    if (_hp <= 0) findNamed("Canvas")->child("DefacultPanel").show();
}

void JaneCtr::BePullDown(Ref<SceneObject> EN) {
    const auto grab = [self = Ref(this), EN] {
        // The level owns the delayed call, so either of the two may have gone in the half second
        // before it fires.
        if (self && EN) self->beGrabbed(EN);
    };
    GunLvCtrl::Instance().ActionInvokeDelay(grab, kPullDownDelay);
}

void JaneCtr::beGrabbed(Ref<SceneObject> crawler) {
    // Tested before the crawler is added: the first one turns her and fells her, and later ones
    // merely prolong the hold.
    if (pullDownEnemy.empty()) SetAnimInfo("PullDown", [&] { Tools::PosSwich::RotationAt(object(), crawler); });
    pullDownEnemy.addOnce(crawler);
}

void JaneCtr::standUpIfFreed() {
    if (pullDownEnemy.empty()) return;
    // Crawlers that were removed from the scene leave empty references behind. With two holding
    // her, she stays down until both entries have emptied.
    std::erase(pullDownEnemy.edit(), Ref<SceneObject>());
    if (!pullDownEnemy.empty() || !isDown()) return;
    // Lowers the priority from 9 to 6 first, because "StandUP" is refused unless it is below 8.
    stateValue = kReleased;
    SetAnimInfo("StandUP");
}

// A request passes only if the current priority is strictly lower, so a state cannot restart
// itself; "Die" always passes. The priority stays up after the animation ends, until RecoverIdle
// or standUpIfFreed lowers it. The callback runs for an accepted "PullDown" alone.
void JaneCtr::SetAnimInfo(std::string_view state, const std::function<void()>& callBacl) {
    if (state == "PullDown" && stateValue < kPulledDown) {
        if (callBacl) callBacl();
        anim->play("Fall");
        stateValue = kPulledDown;
    } else if (state == "StandUP" && stateValue < kStandingUp) {
        anim->crossFade("StandUP", kFadeShare);
        stateValue = kStandingUp;
    } else if (state == "BeAttack" && stateValue < kStruck) {
        // Raised before the delay, so a second "BeAttack" within 0.3 seconds is refused.
        stateValue = kStruck;
        callLater(kStruckDelay, [this] { InvokeBeattack(); });
    } else if (state == "Die") {
        anim->crossFade("Die", kFadeShare);
        stateValue = kDying;
    }
}

void JaneCtr::InvokeBeattack() {
    anim->play("BeAttack");
    stateValue = kStruck;
}

}  // namespace GunsModeSpace
