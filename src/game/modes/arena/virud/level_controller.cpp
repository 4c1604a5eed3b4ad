/*
 * Drives the arena level by level. `InitLevel` loads the current row into working fields, and
 * nothing moves until `GameBegin` sets the flag that `onFrame` checks. Each frame then belongs to
 * one of three stages: the countdown to the fight, the time in which zombies come, and the wait
 * until their list is empty, which ends the level and opens the gift panel. Deaths use up the
 * level's forced drops before random ones, and slow motion runs beside all this in its own
 * routine.
 */
#include "game/modes/arena/virud/level_controller.h"

#include "engine/render/renderer.h"
#include "engine/tween/view.h"
#include "game/ui/ui_manager.h"

namespace ZiroruVirudSpace {
namespace {

constexpr float kSecondPassFrequence = 0.5f;  ///< Level 1's, once the cycle has come round.
constexpr int kMostZombies = 100;
constexpr float kSlowMotionScale = 0.5f;
constexpr int kSlowMotionSeconds = 3;

constexpr int kDeathsPerRandomDrop = 20;
constexpr float kPickupSeconds = 60;
constexpr int kStainKinds = 7;
constexpr float kStainFadeSeconds = 1;
constexpr float kStainSeconds = 10;

/// A weapon or a prop, evenly. The black hole is twice as likely as another prop.
PropItem rollDrop() {
    const auto weapon = static_cast<WeaponsType>(randomInt(0, static_cast<int>(WeaponsType::NULL_)));
    // The upper bound is left out of the range, so the + 1 lets the black hole be rolled. A roll
    // of `NULL_` becomes a black hole as well, which gives it its second chance.
    const auto prop = static_cast<PropType>(randomInt(0, static_cast<int>(PropType::黑洞) + 1));
    if (randomInt(0, 2) == 1) return {.weaponsType = weapon};
    return {.propType = prop == PropType::NULL_ ? PropType::黑洞 : prop};
}

/// Places the pickup of the first package of that kind, if there is one.
template <class Package, class Kind>
void GetPropWeapom(const List<Package>& packages, Kind Package::*kindOf, Kind kind, Vec3 pos) {
    // The member pointer says which field holds the kind, so that one function serves both props
    // and weapons.
    const auto package = std::ranges::find(packages, kind, kindOf);
    if (package != packages.end()) clone(*package->go, pos).removeAfter(kPickupSeconds);
}

}  // namespace

void ZiroruVirudLvCtrl::describe(Description<ZiroruVirudLvCtrl>& d) {
    d.extends<ArenaController>();
    SETTINGS(d, levelConfig, prepareime, lvID, shaoPaoHave, heiDongHave);
    STATE(d, GameStart, playLevel, timeSpeed, _prepareime, _startime, _enemyFrequence, _enemyWavaTime,
          _enemyWavaFrequenceTime, mustFall, _bornEnemyTransID, _eliteEnemyCountID, downGift);
    OPERATIONS(d, InitLevel, GameBegin, DieFallGameObject, BullectTime);
    // Levels use rows 1 to 10 and row 0 also has to exist, so the list needs at least 11 rows.
    d.expects("rows 0 to 10", [](const ZiroruVirudLvCtrl& arena) { return arena.levelConfig.count() > kLevelCount; });
}

void ZiroruVirudLvCtrl::onFirstRun() {
    openArena();
    InitLevel();
    start(ChaPinPlay());
}

void ZiroruVirudLvCtrl::onDisable() {
    // The time scale outlives the scene.
    if (timeSpeed > 0) setTimeScale(1);
}

void ZiroruVirudLvCtrl::reportVisit() {
    report("小游戏游玩统计2", {{"当前游玩时间", playTime},
                               {"当前游玩关卡(从第一关开始，0表示游戏为正常开始就退出)", playLevel},
                               {"玩家死亡次数", life}});
}

// Levels

void ZiroruVirudLvCtrl::InitLevel() {
    // This must come before `advanceLevel`, while `lvID` still names the level that is being left.
    // The row may have no map, hence the check.
    if (const Ref<SceneObject> mapLeft = level().levelMap) mapLeft->hide();
    advanceLevel();

    const LevelConfig& row = level();
    row.levelMap->show();
    GameManager::Instance().player->setPosition(row.playerInitPos->position());
    _bornEnemyTrans = row.enemyBornPos->children();
    // Deaths take their drops from this field and not from the row.
    mustFall = row.mustFall;
    _prepareime = prepareime;
    _startime = row.startime;
    _enemyFrequence = row.enemyFrequence;
    _enemyWavaTime = row.enemyWavaTime;
    _enemyWavaFrequenceTime = row.enemyWavaFrequenceTime;
}

void ZiroruVirudLvCtrl::advanceLevel() {
    ++playLevel;
    // `playLevel` goes on counting while `lvID` wraps: after level 10 they become 11 and 1, if
    // both started from 0.
    if (++lvID <= kLevelCount) return;
    lvID = 1;
    // Changes the row itself, before `InitLevel` reads it, so it holds for this level and for
    // later cycles.
    levelConfig[lvID].enemyFrequence = kSecondPassFrequence;
}

void ZiroruVirudLvCtrl::onFrame() {
    if (!GameStart) return;
    if (_prepareime > 0) {
        countDown(_prepareime, "red");
    } else if (_startime > 0) {
        BornEnemy();
        countDown(_startime, "yellow");
    } else if (_enemyList.empty()) {
        // Zombies still in the list when the time is up hold the level open until they are gone.
        finishLevel();
    }
    enemyShow->text = std::to_string(_enemyList.count());
}

void ZiroruVirudLvCtrl::finishLevel() {
    // Stops the stages in `onFrame`, so that the panel opens once and not in every frame.
    GameStart = false;
    showAdIfDue();
    UIManager::Instance().GetPanel(ScenceType::GAME_Scence, PanelType::GIFT_PANEL)->show();
}

// Waves

void ZiroruVirudLvCtrl::BornEnemy() {
    const LevelConfig& row = level();
    // Comes before the checks below, so the boss appears even where the crowd limit or the spawn
    // kind keeps other zombies away.
    if (!row.bossEnemy.empty() && row.bossEnemy[0]) row.bossEnemy[0]->show();
    // At the limit the clocks of the wave stand still too, and it later goes on where it stopped.
    // The level's countdown keeps running meanwhile.
    if (_enemyList.count() >= kMostZombies || row.enemyBornType != EnemyBornType::根据生成点依次生成) return;
    _enemyWavaTime > 0 ? runWave() : awaitNextWave();
}

void ZiroruVirudLvCtrl::runWave() {
    _enemyWavaTime -= frameTime();
    // The wave's time runs in every call, but a zombie comes only when this interval is used up.
    // With an interval of 1 s, a wave of 10 s brings about ten.
    if (_enemyFrequence > 0) {
        _enemyFrequence -= frameTime();
        return;
    }
    const LevelConfig& row = level();
    // The index grows with each wave and is carried into levels that may have fewer points, so it
    // is brought back just before use: with 4 points, 4 becomes 0.
    if (_bornEnemyTransID >= _bornEnemyTrans.count()) _bornEnemyTransID = 0;
    SceneObject& point = *_bornEnemyTrans[_bornEnemyTransID];
    spawnZombie(*randomEntry(row.normalEnemy), point);
    _enemyFrequence = row.enemyFrequence;

    // With an `eliteEnemyBorn` of 5, the fifth normal zombie brings an elite to the same point.
    // Without elite templates the count does not move.
    if (row.eliteEnemy.empty() || ++_eliteEnemyCountID < row.eliteEnemyBorn) return;
    spawnZombie(*randomEntry(row.eliteEnemy), point);
    _eliteEnemyCountID = 0;
}

void ZiroruVirudLvCtrl::awaitNextWave() {
    if (_enemyWavaFrequenceTime > 0) {
        _enemyWavaFrequenceTime -= frameTime();
        return;
    }
    // Both clocks are wound up together, for the wave that starts now and the pause after it, and
    // the wave moves to the next point.
    _enemyWavaTime = level().enemyWavaTime;
    _enemyWavaFrequenceTime = level().enemyWavaFrequenceTime;
    ++_bornEnemyTransID;
}

// What a death leaves behind

void ZiroruVirudLvCtrl::DieFallGameObject(Vec3 pos) {
    // A death that uses a forced drop does not count toward the random one. Once those are gone,
    // the count goes on from where an earlier level left it, and the twentieth death rolls a drop.
    if (!mustFall.empty()) {
        drop(mustFall.front(), pos);
        mustFall.removeAt(0);
    } else if (++downGift >= kDeathsPerRandomDrop) {
        downGift = 0;
        drop(rollDrop(), pos);
    }
}

void ZiroruVirudLvCtrl::drop(const PropItem& item, Vec3 pos) {
    const ManagerVars::PlayerConfig& config = vars().playerConfig;
    if (item.propType != PropType::NULL_) {
        GetPropWeapom(config.propPackages, &ManagerVars::PropPackage::propType, item.propType, pos);
    } else if (item.weaponsType != WeaponsType::NULL_) {
        GetPropWeapom(config.weaponsPackage, &ManagerVars::WeaponsPackage::weaponsType, item.weaponsType, pos);
    }
}

void ZiroruVirudLvCtrl::InitBlood(Vec3 pos) {
    SceneObject& stain = clone(*vars().res.blood[randomInt(0, kStainKinds)], pos);
    stain.show();
    start(fadeStain(stain));
}

Routine ZiroruVirudLvCtrl::fadeStain(Ref<SceneObject> stain) {
    tween::materialColor(stain->get<Renderer>(), kWhite, kStainFadeSeconds);
    // The fade-in runs during this wait, so the stain is at full strength for about nine of the
    // ten seconds.
    co_await wait(kStainSeconds);
    tween::materialColor(stain->get<Renderer>(), kWhite.withOpacity(0), kStainFadeSeconds);
    // The extra 0.2 s lets the fade end before the object goes.
    stain->removeAfter(kStainFadeSeconds + 0.2f);
}

// Slow motion

void ZiroruVirudLvCtrl::BullectTime() {
    setTimeScale(kSlowMotionScale);
    // The exchange sets the count to 3 and returns the old one. Only an old count of 0 starts the
    // routine; otherwise the one already running finds its count raised. A second routine would
    // run the same count down twice as fast.
    if (std::exchange(timeSpeed, kSlowMotionSeconds) == 0) start(SpeedUpTime());
}

Routine ZiroruVirudLvCtrl::SpeedUpTime() {
    // These seconds are scaled, so at half speed three of them last about six real ones.
    for (; timeSpeed > 0; --timeSpeed) co_await wait(1);
    setTimeScale(1);
}

}  // namespace ZiroruVirudSpace
