/*
 * Runs the arena from a coroutine that ticks once a second: while the wave has time left it spawns
 * zombies, and once the time is up and the enemy list is empty it counts down the break and copies
 * in the next wave. The ticks share `nowLV`, a working copy whose time is used up, while
 * `enemyConfig` keeps the full times for later loads. A second coroutine walks the zombie count on
 * the HUD toward the real one, and the frame hooks place the two guide arrows.
 */
#include "game/modes/arena/survival/wave_controller.h"

#include "engine/camera/camera.h"
#include "engine/tween/tween.h"
#include "game/core/event_center.h"
#include "game/modes/arena/arena_player.h"
#include "game/util/facing.h"
#include "game/util/screen_markers.h"

namespace SurvivalSpace {

namespace {

constexpr int kFirstEliteWave = 11;  ///< Its scenery appears with the wave itself, not in the break before.
constexpr int kRegularsPerElite = 10;

/// While the wall stands, the zombies of the spawn point behind it come from the one before. Outermost first.
struct Fallback {
    std::string_view point, wall, instead;
};
// The order matters, because `openPointFor` goes through the rows once and a point that was moved
// inward is tested again by the next row. With walls 16 and 11 standing and 8 gone, "Sphere (4)"
// becomes "Sphere (3)", then "Sphere (2)", and stays there.
constexpr Fallback kFallbacks[] = {
    {"Sphere (4)", "AreaWall (16)", "Sphere (3)"},
    {"Sphere (3)", "AreaWall (11)", "Sphere (2)"},
    {"Sphere (2)", "AreaWall (8)", "Sphere (1)"},
};

void showAll(const List<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& shown : objects) shown->show();
}

// Only the object's own position is tested, so a zombie whose body reaches in from the edge still
// counts as out of view. Depth must be positive, or a point behind the camera could pass.
bool isOnScreen(const Camera& camera, const SceneObject& object) {
    const Vec3 view = camera.toViewport(object.position());
    return view.z > 0 && view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
}

// The rest of the controller relies on this: `onFirstRun` reads entry 0 unchecked, and a wave's
// number doubles as the index of the wave after it.
bool isNumberedInOrder(const SurLvCtrl& controller) {
    int number = 0;
    return !controller.enemyConfig.empty() &&
           std::ranges::all_of(controller.enemyConfig, [&](const auto& wave) { return wave.lvID == ++number; });
}

}  // namespace

void SurLvCtrl::SpecialEnemy::describe(Description<SpecialEnemy>& d) {
    SETTINGS(d, enemy, every);
    d.expects("a template", [](const SpecialEnemy& special) { return static_cast<bool>(special.enemy); });
    d.expects("`every` of 1 or more", [](const SpecialEnemy& special) { return special.every >= 1; });
}

void SurLvCtrl::EnemyConfig::describe(Description<EnemyConfig>& d) {
    SETTINGS(d, lvID, enemyMax, lvTime, bornEnemyFrequency, bornEnemyTrans, isDoubleBorn, lvShows, openDoor, specials,
             lvHides);
    d.expects("a spawn point", [](const EnemyConfig& wave) { return !wave.bornEnemyTrans.empty(); });
}

void SurLvCtrl::describe(Description<SurLvCtrl>& d) {
    d.extends<ArenaController>();
    SETTINGS(d, enemyConfig, enemy, enemy_JingYing_01, doorYinDaoUI, enemyDaoUI, guiMsg, preparationTime, guiTxtSize,
             succeedPanel);
    STATE(d, nowLV, doorYinDaoS, shaoPao, chapingLV, endGameADS, k, waveSpawns);
    d.expects("waves numbered from 1", isNumberedInOrder);
}

void SurLvCtrl::onFirstRun() {
    openArena();
    nowLV = enemyConfig[0];
    start(Lv());
    start(TextMovingShow());
}

void SurLvCtrl::onInterfacePass() {
    EventCenter::Broadcast(EventCentType::MsgBord, guiMsg);
}

void SurLvCtrl::reportVisit() {
    report("小游戏游玩统计", {{"当前游玩关数", nowLV.lvID}, {"玩家死亡次数", life}});
}

// Waves and breaks

Routine SurLvCtrl::Lv() {
    for (;;) {
        // When the time is up but zombies are alive, neither branch runs and the timer stands
        // still. A fraction costs a whole tick: 2.5 seconds give three.
        if (nowLV.lvTime > 0) {
            tickWave();
        } else if (_enemyList.empty()) {
            tickBreak();
        }
        co_await wait(1);
    }
}

void SurLvCtrl::tickWave() {
    ArenaPlayer::current().PrepareMove(false);
    // Rearms the first-tick work of the break that follows.
    endGameADS = true;
    // `revealNextArea` passes this wave over, so the copy still has its list.
    if (nowLV.lvID == kFirstEliteWave) showAll(nowLV.lvShows);
    nowLV.lvTime -= 1;
    timerShow->text = countdownText("#7AF4FB", nowLV.lvTime);
    // With a frequency of 2 and three spawn points, a second brings up to 2 zombies here and up to
    // 6 below, both held back by `enemyMax`.
    if (!nowLV.isDoubleBorn) return spawnAt(*randomEntry(nowLV.bornEnemyTrans));
    for (const Ref<SceneObject>& point : nowLV.bornEnemyTrans) spawnAt(*point);
}

// Counts before it shows: from 10, the first tick shows 9, and the tenth reaches 0 and loads the
// next wave.
void SurLvCtrl::tickBreak() {
    ArenaPlayer::current().PrepareMove(true);
    preparationTime -= 1;
    timerShow->text = "<Color=red>" + floatText(preparationTime) + "</Color>";
    // The pulse takes 0.1 + 0.3 seconds, so it is over before the next tick starts another.
    tween::scale(timerShow->object(), 1.2f, 0.1f).then(*this, [this] {
        tween::scale(timerShow->object(), 1.0f, 0.3f);
    });
    if (preparationTime <= 0) loadNextWave();
    if (endGameADS) beginBreak();
}

void SurLvCtrl::beginBreak() {
    revealNextArea();
    endGameADS = false;
    EventCenter::Broadcast(EventCentType::TowerLevelUpBord, true);
    // The counter still excludes this break, so from 0 the first break has no ad and the second
    // has one.
    if (chapingLV >= 1) Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    ++chapingLV;
}

void SurLvCtrl::revealNextArea() {
    if (nowLV.lvID >= enemyConfig.count()) return;
    // Numbers start at 1 and indices at 0, so after wave 3 index 3 is wave 4. The last wave has no
    // successor and returned above.
    EnemyConfig& coming = enemyConfig[nowLV.lvID];
    // A wave that returns here does not get its door queued either.
    if (coming.lvShows.empty() || coming.lvID == kFirstEliteWave) return;
    // Emptied in `enemyConfig` itself, so the copy that `loadNextWave` takes later has nothing
    // left to show.
    showAll(std::exchange(coming.lvShows, {}));
    if (coming.openDoor && !doorYinDaoS.contains(coming.openDoor)) doorYinDaoS.push_back(coming.openDoor);
}

void SurLvCtrl::loadNextWave() {
    // Of 12 waves, the last gives min(12, 11) = 11, which is wave 12 again with its full time. `k`
    // is not reset with the rest, so progress toward an elite carries over between waves.
    nowLV = enemyConfig[std::min(nowLV.lvID, enemyConfig.count() - 1)];
    preparationTime = kBreakSeconds;
    waveSpawns = 0;
    EventCenter::Broadcast(EventCentType::TowerLevelUpBord, false);
}

void SurLvCtrl::spawnAt(SceneObject& wanted) {
    SceneObject& point = openPointFor(wanted);
    // The limit is tested before each regular zombie only. An elite that falls due comes along
    // even if that regular one took the last place.
    for (int i = 0; i < nowLV.bornEnemyFrequency && _enemyList.count() < nowLV.enemyMax; ++i) {
        spawnZombie(nextRegular(), point);
        // Before the first elite wave the test stops short of `++k`, so the count starts with that
        // wave.
        if (nowLV.lvID < kFirstEliteWave || ++k < kRegularsPerElite) continue;
        k = 0;
        spawnZombie(*enemy_JingYing_01, point);
    }
}

// Counts first, so the first zombie is number 1. With kinds set to every 5 and every 3, number 15
// suits both and the one listed first wins. An `every` of 0 would divide by zero, which `describe`
// rules out.
SceneObject& SurLvCtrl::nextRegular() {
    ++waveSpawns;
    for (const SpecialEnemy& special : nowLV.specials) {
        if (waveSpawns % special.every == 0) return *special.enemy;
    }
    return *enemy;
}

SceneObject& SurLvCtrl::openPointFor(SceneObject& wanted) const {
    SceneObject* point = &wanted;
    for (const Fallback& fallback : kFallbacks) {
        if (point->name() == fallback.point && findNamed("AreaWall_Group")->child(fallback.wall).active())
            point = &object().child(fallback.instead);
    }
    return *point;
}

// What the player is shown

Routine SurLvCtrl::TextMovingShow() {
    for (;;) {
        // The label itself holds the count reached so far, and a text that is no number counts as
        // 0.
        const int shown = parseInt(enemyShow->text).value_or(0);
        const int behind = _enemyList.count() - shown;
        enemyShow->text = std::to_string(shown + std::clamp(behind, -1, 1));
        // The further behind, the faster the steps: a gap of 10 waits 0.1 seconds, a gap of 1 or
        // none a full second. The lower bound of 1 also prevents a division by zero.
        co_await wait(1 / static_cast<float>(std::max(std::abs(behind), 1)));
    }
}

void SurLvCtrl::EnemyInScence() {
    const Camera& camera = *mainCamera();
    // One visible zombie is enough to hide the arrow. Entries whose object is gone are skipped,
    // and an empty list leaves it to `nearestZombie` to find no target.
    const bool allOutOfView = std::ranges::none_of(
        _enemyList.entries(), [&](const Ref<SceneObject>& zombie) { return zombie && isOnScreen(camera, *zombie); });
    const Ref<SceneObject> target = allOutOfView ? ArenaPlayer::current().nearestZombie() : nullptr;
    enemyDaoUI->setShown(static_cast<bool>(target));
    if (!target) return;
    enemyDaoUI->setLocalPosition({Position3DTo2D::Reposition(target), 0});
    Position3DTo2D::RotateLookAt(enemyDaoUI, findNamed("MainPanel")->parent()->child("PointCenter"));
}

void SurLvCtrl::pointAtDoor() {
    doorYinDaoUI->setShown(!doorYinDaoS.empty());
    if (doorYinDaoS.empty()) return;
    Tools::PosSwich::RotationAt(doorYinDaoUI, doorYinDaoS.front());
    // Keeps only the yaw of the turn toward the door, with the pitch and roll fixed.
    doorYinDaoUI->setLocalAngles({-90, doorYinDaoUI->localAngles().y, 0});
}

}  // namespace SurvivalSpace
