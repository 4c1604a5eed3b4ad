/*
 * Decides how the free-mode levels advance and when they are won. Starting a step announces it,
 * and the level's frame method then checks whether a lesson is learnt, the enemies are beaten or
 * the hero has arrived. The first four levels end through the shared complete(), which moves the
 * story level on, while the fifth has an ending of its own that leaves the story level as it is.
 */
#include "game/world/missions/levels.h"

#include "game/core/event_center.h"
#include "game/core/game_manager.h"
#include "game/world/aim/aim_layer.h"
#include "game/world/missions/squad.h"

namespace {

// A lesson's timer jumps when the lesson is learnt, and then runs on through the pause before the next step.
constexpr float kUpLearnt = 11;
constexpr float kUpPauseEnd = 15;
constexpr float kDownLearnt = -2;
constexpr float kDownPauseEnd = -10;
constexpr float kTargetReach = 3;

constexpr int kWearDown = 0;
constexpr float kWornDownTime = 5;

constexpr int kOpenFightLevel = 4;
constexpr int kOpenFightPlaces = 4;
constexpr int kFirstPlace = 3;
constexpr int kMostSoldiers = 5;
constexpr int kHighestLevel = 9;

}  // namespace

bool MissionLevel::isCurrentLevel() const {
    return vars().storyGameLV == number_;
}

void MissionLevel::complete() const {
    // Both levels are set from this level's own number and not counted up, so calling this again
    // on later frames changes neither.
    vars().storyGameLV = number_ + 1;
    int& unlocked = vars().playerConfig.maxMessionLevel;
    // The maximum keeps a replay from locking anything: finishing level 2 with 6 unlocked gives
    // max(6, 3) = 6.
    unlocked = std::max(unlocked, number_ + 1);
    messionBord->show();
}

void FreeModeGameMession_01::describe(Description<FreeModeGameMession_01>& d) {
    d.extends<FreeModeGameMession>();
}

// The steps go in a fixed order, push up, push down, target. On the target step this does nothing,
// as that step ends the level instead.
void FreeModeGameMession_01::NextMession() {
    if (messionIndex == kPushUp) {
        messionIndex = kPushDown;
        MessionStart_02();
    } else if (messionIndex == kPushDown) {
        messionIndex = kTarget;
        MessionStart_03_2();
    }
}

void FreeModeGameMession_01::MessionStart_03_2() {
    secoundUi->tartgetPos = entry(kTarget).specialGo_01;
    announce(kTarget);
}

void FreeModeGameMession_01::onFrame() {
    if (messionIndex == kPushUp) return judgePushUp();
    if (messionIndex == kPushDown) return judgePushDown();
    judgeTarget();
}

void FreeModeGameMession_01::judgePushUp() {
    // Up to this threshold the timer is not advanced here. Once past it, it jumps to 11, which
    // also makes the next test fail so that the praise comes once, and then runs to 15: a pause of
    // about 4 s.
    if (_flyTime_01 <= kLessonSeconds) return;
    if (_flyTime_01 < kUpLearnt) {
        _flyTime_01 = kUpLearnt;
        entry(kPushUp).specialGo_03->hide();
        praise(kPushUp);
    }
    _flyTime_01 += frameTime();
    if (_flyTime_01 >= kUpPauseEnd) NextMession();
}

void FreeModeGameMession_01::judgePushDown() {
    // The mirror image of the push-up lesson, with a timer that falls below zero: it jumps to -2
    // and runs down to -10, a pause of about 8 s.
    if (_flyTime_02 >= -kLessonSeconds) return;
    if (_flyTime_02 > kDownLearnt) {
        _flyTime_02 = kDownLearnt;
        entry(kPushDown).specialGo_03->hide();
        praise(kPushDown);
    }
    _flyTime_02 -= frameTime();
    if (_flyTime_02 <= kDownPauseEnd) NextMession();
}

void FreeModeGameMession_01::judgeTarget() {
    const MessionFreeModeConfig& step = entry(kTarget);
    // Arriving is not enough by itself: a hero who reaches the spot early wins only once the
    // squad's list is empty as well.
    if (!hasSettled(_startTime_03) || !step.specialGo_03->get<BornEnemyGroup>().enemyList.empty()) return;
    if (GameManager::Instance().player->distanceTo(*step.specialGo_01) > kTargetReach) return;
    complete();
    praise(kTarget);
}

void FreeModeGameMession_01::praise(int step) const {
    EventCenter::Broadcast(EventCentType::MESSION_UI, "Finsh  " + entry(step).finishInfo);
}

void FreeModeGameMession_02::describe(Description<FreeModeGameMession_02>& d) {
    d.extends<FreeModeGameMession>();
}

void FreeModeGameMession_02::onFrame() {
    if (isSquadBeaten(kFirstSquad, _startTime_03)) complete();
}

void FreeModeGameMession_03::describe(Description<FreeModeGameMession_03>& d) {
    d.extends<FreeModeGameMession>();
}

void FreeModeGameMession_03::MessionStart_04() {
    entry(kWearDown).specialGo_01->show();
    secoundUi->tartgetPos = entry(kWearDown).specialGo_02;
    announce(kWearDown);
}

void FreeModeGameMession_03::onFrame() {
    if (!hasSettled(_startTime_03) || entry(kWearDown).specialGo_01->childCount() != 1) return;
    // The timer that was used for settling is carried on here, but only on frames when exactly one
    // child is left; the level is won when it passes 5 s.
    _startTime_03 += frameTime();
    if (_startTime_03 > kWornDownTime) complete();
}

void FreeModeGameMession_04::describe(Description<FreeModeGameMession_04>& d) {
    d.extends<FreeModeGameMession>();
}

void FreeModeGameMession_04::onFrame() {
    if (isMechBeaten()) complete();
}

void FreeModeGameMession_05::describe(Description<FreeModeGameMession_05>& d) {
    d.extends<FreeModeGameMession>();
    STATE(d, _startTime_0X);
}

bool FreeModeGameMession_05::isCurrentLevel() const {
    // Unlike the other levels, which match a single number, this one serves story level 4 and all
    // above it.
    return vars().storyGameLV >= kOpenFightLevel;
}

void FreeModeGameMession_05::MessionStart_0X() {
    // Level 6 gives round 6 % 4 = 2, hence the place "FreeModeMession_05Pos" and 5 - 2 = 3 as the
    // soldier count; level 8 is back at round 0, with the place 03 and 5.
    const int round = GameManager::Instance().lv % kOpenFightPlaces;
    const SceneObject& place = object().child(fmt::format("FreeModeMession_0{}Pos", kFirstPlace + round));
    sendSquad(kThirdSquad, place, kMostSoldiers - round);
    announce(kThirdSquad, "Destory Enemy");
}

void FreeModeGameMession_05::onFrame() {
    // The mark matters because the unlocked level is counted up below; without it, each further
    // frame with the squad beaten would unlock another level.
    if (won_ || !isSquadBeaten(kThirdSquad, _startTime_0X)) return;
    won_ = true;
    int& unlocked = vars().playerConfig.maxMessionLevel;
    // Counting stops at the highest level: 8 becomes 9, and 9 stays.
    if (unlocked < kHighestLevel) ++unlocked;
    messionBord->show();
}
