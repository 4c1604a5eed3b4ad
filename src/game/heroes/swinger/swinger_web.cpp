// The swing: aim, shoot the line, be pulled along it, let go.

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/physics/casts.h"
#include "engine/platform/screen.h"
#include "engine/tween/tween.h"
#include "game/camera/orbit_camera.h"
#include "game/combat/damage.h"
#include "game/core/game_manager.h"
#include "game/heroes/footing.h"
#include "game/heroes/riding.h"
#include "game/heroes/swinger/climb.h"
#include "game/heroes/swinger/swinger.h"
#include "game/heroes/swinger/web_line.h"
#include "game/util/facing.h"

namespace Modularity {
namespace {

constexpr float kLockoutSeconds = 0.4f;
constexpr float kLongestShot = 50;  ///< From the camera.
constexpr float kShortestSwing = 5;

constexpr float kShotSeconds = 0.3f;
constexpr float kEndAboveAnchor = 2;  ///< The anchor is where the feet go, and the line is in the raised hand.
constexpr float kPullSpeed = 20;
constexpr float kStopShort = 0.35f;
constexpr float kAloft = 1;  ///< Above the street.

constexpr float kSwingViewDistance = 20.33f;
constexpr float kUsualViewDistance = 4.59f;

void setViewDistance(float distance) {
    mainCamera()->object().get<CameraFollow>().distance = distance;
}

}  // namespace

void SPROEEventCtrl::IsFlyOnclick() {
    // The mech test comes first so that riding doesn't use up the button. A shot that finds no
    // building does use it up, for 0.4 seconds.
    if (ridesMech() || !std::exchange(isCountinue, false)) return;
    start(WaitSecound());
    if (!CenterPointHit()) return;

    bool& isSwinging = GameManager::Instance().isFly;
    if (isSwinging) {
        // The swing's clip loops, and shoots again when it finds no line out.
        object().child("Wire").hide();
    } else if (m_animator->isIn("Base Layer.IdleBlend") || m_animator->isIn("Base Layer.MoveBlend")) {
        // Has to precede the next line, because it clears `IsFlying` too.
        calmAnimator();
        m_animator->setFlag("IsFlying", true);
        faceViewCenter();
        isSwinging = true;
    }
}

Routine SPROEEventCtrl::WaitSecound() {
    co_await wait(kLockoutSeconds);
    isCountinue = true;
}

bool SPROEEventCtrl::CenterPointHit() {
    const Camera::Ray ray = mainCamera()->rayThrough(glm::floor(screenSize() / 2.0f));
    const std::optional<Hit> wall = castRay(ray.origin, ray.direction, kLongestShot, layerBit(kBuildingLayer));
    // The longest range counts from the camera, the shortest from the hero: a wall 4 units from
    // the hero is refused, and `outPos` keeps its last anchor.
    if (!wall || distance(wall->point, object().position()) <= kShortestSwing) return false;
    outPos = wall->point;
    return true;
}

void SPROEEventCtrl::faceViewCenter() {
    Tools::PosSwich::RotationAt(object(), mainCamera()->object().child("centerPoint"));
}

void SPROEEventCtrl::OnZhuSiBtnClick() {
    logDebug("Start秋千");
    setViewDistance(kSwingViewDistance);
    Wire& line = object().child("Wire").get<Wire>();
    if (line.object().shown()) return;

    tw1.pause();
    // An earlier pull left running would drag the hero toward its old anchor and, at its end,
    // release the new swing.
    tw2.pause();
    // At the end of a swing the web's end is hidden but stays in the scene, so the next shot
    // removes it.
    if (go) go->remove();
    go = clone(content().loadTemplate("PreFabs/LineZhuSi_0"));

    RotationTo(outPos);
    line.object().show();
    line.endPos = go;
    go->setPosition(line.startPos->position());
    go->face(outPos);
    go->show();

    // The flight takes 0.3 seconds at any distance, and the pull waits for its end.
    move = tw1 = tween::move(go, outPos + kUp * kEndAboveAnchor, kShotSeconds).then(*this, [this] { pull(); });
    faceViewCenter();
}

void SPROEEventCtrl::pull() {
    const Vec3 from = object().position();
    // From 10 units away the pull lasts 0.5 seconds and stops 0.35 short of the anchor.
    tw2 = tween::move(object(), stepToward(outPos, from, kStopShort), distance(from, outPos) / kPullSpeed)
              .ease(Ease::Linear)
              .then(*this, [this] { release(); });
}

void SPROEEventCtrl::release() {
    go->hide();
    object().child("Wire").hide();
    // Lets ChooseForwardHasObj look for a wall to grip again.
    GameManager::Instance().isFly = false;
    m_animator->setFlag("IsFlying", false);
    setViewDistance(kUsualViewDistance);
    if (!groundUnder(object().position(), layerBit(kStreetLayer), kAloft)) freeClimb->Tick(Vec2(0));
    // Stays after the Tick, which at rest sets the speed of its own animator to 0.
    m_animator->speed = 1;
}

}  // namespace Modularity
