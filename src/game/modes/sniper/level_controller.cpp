/*
 * Plays the mode's levels in a loop. InitLevel copies one row of the level table into working
 * timers, and EnemyInfo spends them frame by frame once GameStart is set: a quiet spell, then a
 * spell of spawning, then a wait until the last registered zombie is gone. winLevel then clears
 * GameStart, and nothing moves until InitLevel has loaded another row and the flag is set again.
 * The row in play and the number shown to the player are counted apart, because the row wraps at
 * the table's end and the number does not.
 */
#include "game/modes/sniper/level_controller.h"

#include "game/core/audio_manager.h"
#include "game/modes/sniper/hud/end_panels.h"
#include "game/modes/sniper/zombies/kinds.h"
#include "game/services/ads_front.h"
#include "game/ui/widgets.h"

namespace GunsModeSpace {
namespace {

constexpr float kSpawnGapAfterLastLevel = 0.5f;
constexpr int kPlayTimeStep = 5;

// Covers what play relies on without asking again: InitLevel reads the children of enemyBornPos,
// and spawnNormal draws from normalEnemy. An empty eliteEnemy is allowed, as spawnEliteIfDue
// checks for it.
bool isPlayable(const GunLvCtrl::LevelConfig& level) {
    return level.enemyBornPos && level.enemyBornPos->childCount() > 0 && !level.normalEnemy.empty();
}

/// One letter would make only one name. "_" divides a name, and "/" would break the path to a marker.
bool isAlphabet(const std::string& letters) {
    // "aaa" fails, since nothing in it differs from its first letter, while "aab" passes. With a
    // single possible name, AddEnemy would redraw for ever at the second zombie.
    return !letters.empty() && letters.find_first_not_of(letters[0]) != std::string::npos &&
           letters.find_first_of("_/") == std::string::npos;
}

}  // namespace

SceneObject& hudRoot() {
    return *findNamed("MainPanel");
}

void GunLvCtrl::LevelConfig::describe(Description<LevelConfig>& d) {
    SETTINGS(d, startime, enemyBornPos, normalEnemy, eliteEnemy, normalMaxCount, teGanMaxCount, enemyFrequence,
             enemyWavaTime, enemyWavaFrequenceTime, eliteEnemyBorn, enemyBornType, levelID, mession, enemyMax,
             enemyCount);
}

void GunLvCtrl::describe(Description<GunLvCtrl>& d) {
    d.extends<ModeController>();
    SETTINGS(d, coin, score, lenBreathe, lenBreathe_time, lenUI, playerModel, lenSize, lvID, levelConfig, prepareime,
             _charList);
    STATE(d, player, jane, putongCount, papaCount, nahanCount, nvWuCount, tanKeCount, boomCount, isBreathe,
          islenBreathe, posLen, GameStart, _forevetLevel, _prepareime, _startime, _enemyFrequence, _enemyWavaTime,
          _enemyWavaFrequenceTime, _bornEnemyTrans, _bornEnemyTransID, _eliteEnemyCountID, _nameList,
          isFirestAppearNormalEnemy, isHole, refleshDis);
    OPERATIONS(d, InitLevel, ChangeLenSize, ChangIsOpenLen, LenStationChange, OpenLen, CloseLen);
    d.expects("a _charList of two or more different characters, without \"_\" or \"/\"",
              [](const GunLvCtrl& self) { return isAlphabet(self._charList); });
    d.expects("levels after row 0, each with a spawn point and a normal zombie", [](const GunLvCtrl& self) {
        // The count is tested first, so that begin() + 1 is a valid place to start.
        return self.levelConfig.count() > 1 &&
               std::all_of(self.levelConfig.begin() + 1, self.levelConfig.end(), isPlayable);
    });
}

void GunLvCtrl::onFirstRun() {
    AudioManager::Instance().PlayBgAudio(SoundType::BG2);
    start(ChaPinPlay());
    countPlayTime(kPlayTimeStep);
}

void GunLvCtrl::onFrame() {
    EnemyInfo();
    EnemyUIShow();
    if (isBreathe) ReflshDis();
}

void GunLvCtrl::InitLevel() {
    ++lvID;
    ++_forevetLevel;
    announceLevel();
    isFirestAppearNormalEnemy = true;
    // With four rows, lvID runs 1, 2, 3 and then 1 again. The shorter gap is written into the
    // table itself, so row 1 keeps it on later rounds.
    if (lvID >= levelConfig.count()) {
        lvID = 1;
        levelConfig[lvID].enemyFrequence = kSpawnGapAfterLastLevel;
    }

    // Taken after the wrap, as lvID may be one past the table before it.
    const LevelConfig& level = levelConfig[lvID];
    _prepareime = prepareime;
    _startime = level.startime;
    _enemyFrequence = level.enemyFrequence;
    _enemyWavaTime = level.enemyWavaTime;
    _enemyWavaFrequenceTime = level.enemyWavaFrequenceTime;
    // _bornEnemyTransID is not reset, so it may lie beyond a shorter list; spawnNormal and
    // spawnOneOf both allow for that.
    _bornEnemyTrans = level.enemyBornPos->children();
}

void GunLvCtrl::announceLevel() const {
    SceneObject& panel = hudRoot().child("JieSuan");
    panel.show();
    // Compares the player's number, not lvID, which returns to 1. With four rows, levels 1 to 3
    // show their number and the fourth onwards shows "Last Level".
    const bool pastTheTable = roundToInt(_forevetLevel) >= levelConfig.count();
    const std::string number = fixedText(_forevetLevel);
    labelAt(panel, "JieSuna/Level_Show").text = pastTheTable ? "Last Level" : "Level " + number;
    labelAt(panel, "NextLevelShow/Text").text = pastTheTable ? "Last" : number;
}

// One phase runs per frame, picked by the first timer still above 0. The list of zombies is looked
// at only when both timers are spent, so a lull between waves does not win the level.
void GunLvCtrl::EnemyInfo() {
    if (!GameStart) return;
    if (_prepareime > 0) {
        countDown(_prepareime, "red");
    } else if (_startime > 0) {
        BornEnemy();
        countDown(_startime, "yellow");
    } else if (_enemyList.empty()) {
        winLevel();
    }
}

void GunLvCtrl::winLevel() {
    // Makes EnemyInfo return early from the next frame on, so a level is won once.
    GameStart = false;
    showAdIfDue();
    hudRoot().child("JieSuan").get<JieSuanPanel>().JieSuanShow();
}

void GunLvCtrl::EnemyUIShow() const {
    labelAt(*findNamed("EnemyCount"), "Text").text = std::to_string(putongCount);
    // Each kind carries a pointer to its counter in this class, which spawnEliteIfDue sums in the
    // same way.
    for (const SpecialKind& kind : kSpecialKinds)
        labelAt(kind.hudRow(), "Text").text = std::to_string(this->*kind.count);
}

void GunLvCtrl::reportVisit() {
    report("杀手玩法", {{"杀手玩法 关数", roundToInt(_forevetLevel)}, {"杀手玩法 游戏时间/s", playTime}});
}

}  // namespace GunsModeSpace
