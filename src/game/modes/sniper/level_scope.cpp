// GunLvCtrl's scope: opening, closing, zoom and the aim point.

#include "engine/camera/camera.h"
#include "engine/physics/casts.h"
#include "engine/platform/input.h"
#include "engine/render/atmosphere.h"
#include "engine/tween/view.h"
#include "game/modes/sniper/hud/marker.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/rifle/rifle.h"
#include "game/ui/widgets.h"

namespace GunsModeSpace {
namespace {

constexpr float kNakedFieldOfView = 60;
constexpr float kNakedFogEnd = 143.1f;
constexpr float kScopedFogEnd = 300;
constexpr float kMostMagnification = 20;
constexpr float kAimPointPeriod = 0.2f;

std::optional<Hit> castThrough(Vec2 screenPoint) {
    const Camera::Ray ray = mainCamera()->rayThrough(screenPoint);
    return castRay(ray.origin, ray.direction);
}

}  // namespace

int GunLvCtrl::magnification(float sliderValue) {
    // A slider at 0.5 gives 10, and so a field of view of 60 / 10 = 6 degrees. At 0.02 the product
    // 0.4 rounds to 0 and is raised to 1, which keeps ChangeLenSize from dividing by zero.
    return std::max(roundToInt(sliderValue * kMostMagnification), 1);
}

void GunLvCtrl::ChangeLenSize(float sliderValue) {
    lenSize = kNakedFieldOfView / static_cast<float>(magnification(sliderValue));
    tween::fieldOfView(mainCamera(), lenSize, kScopeStageTime);
}

void GunLvCtrl::ChangIsOpenLen() {
    toggleScopeAt(input().pointerPosition());
}

void GunLvCtrl::toggleScopeAt(Vec2 screenPoint) {
    // The ray has to strike something for the scope to change at all, closing included; CloseLen
    // itself needs no ray.
    if (const std::optional<Hit> hit = castThrough(screenPoint)) LenStationChange(hit->point);
}

void GunLvCtrl::LenStationChange(const Vec3& point) {
    isBreathe ? CloseLen() : openScopeOn(point);
}

// Sets the state and the fog at once and leaves the rest of the opening to the rifle, whereas
// CloseLen restores overlay, model and zoom by itself.
void GunLvCtrl::openScopeOn(const Vec3& point) {
    isBreathe = true;
    atmosphere().fogEnd = kScopedFogEnd;
    rifle().SetNewLook(point);
}

void GunLvCtrl::CloseLen() {
    isBreathe = false;
    atmosphere().fogEnd = kNakedFogEnd;
    lenUI->hide();
    playerModel->show();
    // lenSize is left alone, so the chosen zoom outlives the closing.
    tween::fieldOfView(mainCamera(), kNakedFieldOfView, kScopeStageTime);
}

void GunLvCtrl::ReflshDis() {
    if (refleshDis > 0) {
        refleshDis -= frameTime();
    } else {
        takeAimPoint();
    }
}

void GunLvCtrl::takeAimPoint() {
    // Set before the cast, so that a miss also waits 0.2 seconds, about 12 frames at 60 a second,
    // before the next ray.
    refleshDis = kAimPointPeriod;
    const std::optional<Hit> hit = castThrough(screenCenter());
    // On a miss, posLen and the label keep their last values.
    if (!hit) return;
    posLen = hit->point;
    labelAt(*lenUI, "Dis/Text").text = fixedText(distance(player->position(), posLen), 1) + "m";
}

}  // namespace GunsModeSpace
