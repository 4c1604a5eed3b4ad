// The aim layer's distance markers.

#include <numeric>

#include "engine/camera/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/tween/canvas.h"
#include "game/world/aim/aim_layer.h"
#include "game/world/units/spawner_base.h"

namespace BaseMonoManager {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kShownSeconds = 5;

// A goal's marker stands on it while it is in this part of the view. The right side is kept for the heroes' controls.
constexpr Vec2 kLowest{0.02f, 0.1f};
constexpr Vec2 kHighest{0.8f, 0.8f};
// Otherwise it waits at the edge of this band: above the stick and the skills, below the heroes' hints.
constexpr Vec2 kEdgeLowest{kLowest.x, 0.45f};
constexpr Vec2 kEdgeHighest{kHighest.x, 0.68f};

// A marker stands at most this share of the view's height above its goal. The point over a near goal climbs far up
// the view, over whatever stands in the distance, and over one beside the hero it can lie behind the camera.
constexpr float kMostLift = 0.12f;

constexpr int kEdgeSprite = 0;
constexpr int kOnScreenSprite = 1;

bool isOnScreen(const Vec3& seenAt) {
    return seenAt.z >= 0 && seenAt.x > kLowest.x && seenAt.x < kHighest.x && seenAt.y > kLowest.y &&
           seenAt.y < kHighest.y;
}

// Below the view, or behind the camera, and nearer to the hero than the camera is, a goal lies by the hero's feet. An
// edge marker for it would hang in the middle of the view, over whatever stands in the distance.
bool isUnderTheView(const Vec3& seenAt) {
    return seenAt.z < 0 || seenAt.y <= kLowest.y;
}

// A point behind the camera projects mirrored, so its side is turned back, and it waits low on that side.
Vec2 edgePointFor(const Vec3& seenAt) {
    Vec2 share(seenAt.x, seenAt.y);
    if (seenAt.z < 0) share = {seenAt.x > 0.5f ? kEdgeLowest.x : kEdgeHighest.x, kEdgeLowest.y};
    return glm::clamp(share, kEdgeLowest, kEdgeHighest) * screenSize();
}

/// What a marker and its label cover of the screen.
Area footprintOf(const SceneObject& marker, const SceneObject& label) {
    const Area icon = areaOf(marker).moved(Vec2(marker.position()));
    const Area text = areaOf(label).moved(Vec2(label.position()));
    return {glm::min(icon.low, text.low), glm::max(icon.high, text.high)};
}

bool overlap(const Area& a, const Area& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

}  // namespace

void SecoundUi::onFirstRun() {
    if (bornEnemyGroup) trackSquad(bornEnemyGroup->object());
}

void SecoundUi::trackSquad(Ref<SceneObject> squad) {
    bornEnemyGroup = squad->get<GroupSpawner>();
    _enemptyListC.share(bornEnemyGroup->enemyList);
}

void SecoundUi::ShowUIOutLine() {
    tween::opacity(kuangTrans->find<CanvasGroup>(), 1, kFadeSeconds);
    callLater(kShownSeconds, [this] { HiedUIOutLine(); });
}

void SecoundUi::HiedUIOutLine() {
    tween::opacity(kuangTrans->find<CanvasGroup>(), 0, kFadeSeconds);
}

bool SecoundUi::dropFirstRemovedMember() {
    if (!_enemptyListC.contains(nullptr)) return false;
    _enemptyListC.remove(nullptr);
    return true;
}

void SecoundUi::drawMarkers(const Camera& camera, const SceneObject& hero) const {
    List<Ref<SceneObject>> goals;
    for (const Ref<SceneObject> member : _enemptyListC) {
        if (member->active()) goals.push_back(member);
    }
    if (tartgetPos) goals.push_back(tartgetPos);

    const int marked = std::min(goals.count(), kuangTrans->childCount());
    std::vector<float> distances(marked);
    std::vector<char> placed(marked);
    for (int i = 0; i < kuangTrans->childCount(); ++i) {
        SceneObject& marker = kuangTrans->child(i);
        if (i >= marked) {
            marker.hide();
            continue;
        }
        placed[i] = placeMarker(marker, *goals[i], camera, hero);
        distances[i] = hero.distanceTo(*goals[i]);
    }

    // Goals in nearly the same direction would pile their labels into one unreadable text. The nearest of them keeps
    // its marker, which stands for the others until they come apart on the screen.
    std::vector<int> nearestFirst(marked);
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    std::ranges::stable_sort(nearestFirst, {}, [&](int i) { return distances[i]; });
    std::vector<Area> taken;
    for (const int i : nearestFirst) {
        SceneObject& marker = kuangTrans->child(i);
        if (!placed[i]) {
            marker.hide();
            continue;
        }
        Label& label = *marker.findBelow<Label>();
        const Area footprint = footprintOf(marker, label.object());
        const bool covers = std::ranges::any_of(taken, [&](const Area& other) { return overlap(footprint, other); });
        marker.setShown(!covers);
        if (covers) continue;
        taken.push_back(footprint);
        label.text = fixedText(distances[i], 1) + "m";
    }
}

bool SecoundUi::placeMarker(SceneObject& marker, const SceneObject& goalObject, const Camera& camera,
                            const SceneObject& hero) const {
    const Vec3 goal = goalObject.position();
    const Vec3 seenAt = camera.toViewport(goal);
    if (isUnderTheView(seenAt) && hero.distanceTo(goalObject) < hero.distanceTo(camera.object())) return false;

    Image& image = *marker.findBelow<Image>();
    marker.setLocalScale(Vec3(1));
    if (isOnScreen(seenAt)) {
        image.sprite = localSgin[kOnScreenSprite];
        marker.setRotation(kNoRotation);
        // It stands above the goal, which can lift it out of that part when the goal is near its edge.
        const Vec3 over = camera.toViewport(goal + posOF);
        const Vec2 above =
            over.z > 0 && over.y - seenAt.y <= kMostLift ? Vec2(over) : Vec2(seenAt) + Vec2(0, kMostLift);
        marker.setPosition({glm::clamp(above, kLowest, kHighest) * screenSize(), 0});
    } else {
        image.sprite = localSgin[kEdgeSprite];
        image.useNativeSize();
        marker.setPosition({edgePointFor(seenAt), 0});
    }
    return true;
}

}  // namespace BaseMonoManager
