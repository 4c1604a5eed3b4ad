/*
 * Drives the steps with messionIndex. A MessionStart method prepares the stage and announces the
 * step, then onFrame asks whether the step of that index is done and shows messionBord when it is;
 * NextMession moves the index on and starts the next step. Lessons are measured by the stick's
 * listeners, fights by a timer together with the squad's enemyList or the mech's HP. The entries
 * of messionFreeModeConfig supply objects and texts by step number, so the list must follow the
 * order of Step.
 */
#include "game/world/missions/step_chain.h"

#include "engine/canvas/image.h"
#include "engine/canvas/joystick.h"
#include "engine/tween/tween.h"
#include "game/combat/mech/mech.h"
#include "game/core/event_center.h"
#include "game/core/game_manager.h"
#include "game/world/aim/aim_layer.h"
#include "game/world/missions/squad.h"

namespace {

constexpr float kFirstStepSeconds = 2;
constexpr float kSettlingSeconds = 3;
constexpr float kMechBurnSeconds = 5;
constexpr float kUpHintHeight = 115;
constexpr float kDownHintHeight = -85;
constexpr float kHintSeconds = 0.5f;
constexpr int kJeepsInASquad = 2;

bool inMissionMode() {
    return GameManager::Instance().GameMode == GameType::MISSION_GAME;
}

}  // namespace

void FreeModeGameMession::MessionFreeModeConfig::describe(Description<MessionFreeModeConfig>& d) {
    SETTINGS(d, finishInfo, specialGo_01, specialGo_02, specialGo_03, onStart, finishCount, finishDemand, giftCoin);
}

void FreeModeGameMession::describe(Description<FreeModeGameMession>& d) {
    SETTINGS(d, messionFreeModeConfig, messionBord, secoundUi, _messionJoyStick01, messionIndex);
    STATE(d, _flyTime_01, _flyTime_02, _startTime_03, _startTime_04, _startTime_05, _startTime_06, _startTime_07);
    OPERATIONS(d, NextMession, MessionBegin_01, MessionBegin_02);
}

void FreeModeGameMession::onFirstRun() {
    // A level that is not the current one switches itself off, and its first step is not
    // scheduled.
    if (!inMissionMode() || !isCurrentLevel()) return setEnabled(false);
    callLater(kFirstStepSeconds, [this] { startFirstStep(); });
}

void FreeModeGameMession::startFirstStep() {
    const int lv = GameManager::Instance().lv;
    if (lv == 0) MessionStart_01();
    if (lv == 1) MessionStart_03();
}

void FreeModeGameMession::NextMession() {
    using Self = FreeModeGameMession;
    // In the order of Step, because the raised index picks the start: from kPushUp, 0, it becomes
    // 1 and calls MessionStart_02. From kThirdSquad, 5, it reaches the last entry, and at kEnd the
    // check below stops it from running past the array.
    static constexpr std::array kStarts{&Self::MessionStart_01, &Self::MessionStart_02, &Self::MessionStart_03,
                                        &Self::MessionStart_04, &Self::MessionStart_05, &Self::MessionStart_06,
                                        &Self::MessionStart_07};
    if (messionIndex >= kPushUp && messionIndex < kEnd) (this->*kStarts[++messionIndex])();
}

void FreeModeGameMession::announce(int step, const std::string& text) const {
    entry(step).onStart(entry(step).finishInfo);
    EventCenter::Broadcast(EventCentType::MESSION_UI, text);
}

void FreeModeGameMession::MessionStart_01() {
    entry(kPushUp).specialGo_03->parent()->child(1).hide();
    startLesson(kPushUp, kUpHintHeight, &FreeModeGameMession::MessionBegin_01);
}

void FreeModeGameMession::MessionStart_02() {
    entry(kPushDown).specialGo_03->parent()->child(0).hide();
    startLesson(kPushDown, kDownHintHeight, &FreeModeGameMession::MessionBegin_02);
}

void FreeModeGameMession::startLesson(int step, float hintHeight, void (FreeModeGameMession::*listener)(Vec2)) {
    const Ref<SceneObject> hint = entry(step).specialGo_03;
    hint->show();
    entry(step).specialGo_01->show();
    _messionTween01 = tween::moveLocal(hint, tween::Axis::Y, hintHeight, kHintSeconds).repeat();
    announce(step);
    // The listener is captured by value, because the parameter is gone by the time the stick
    // reports.
    _messionJoyStick01->onValue.listen(*this, [this, listener](Vec2 v) { (this->*listener)(v); });
}

void FreeModeGameMession::MessionBegin_01(Vec2 v) {
    if (v.y <= 0) return;
    answerLesson(kPushUp);
    // Adds one frame's time for each report with the stick up, so the total is in seconds if the
    // stick reports once a frame. Letting go does not reset it: two pushes of 0.3 seconds pass the
    // limit of 0.5.
    _flyTime_01 += frameTime();
}

void FreeModeGameMession::MessionBegin_02(Vec2 v) {
    if (v.y >= 0) return;
    answerLesson(kPushDown);
    _flyTime_02 -= frameTime();
}

void FreeModeGameMession::answerLesson(int step) const {
    _messionTween01.pause();
    entry(step).specialGo_03->setLocalPosition(Vec3(0));
    entry(step).specialGo_01->get<Image>().color.a = 1;
}

void FreeModeGameMession::MessionStart_03() {
    const MessionFreeModeConfig& step = entry(kFirstSquad);
    // Moved before it is shown, because showing it lets the squad's first run begin placing
    // enemies.
    step.specialGo_01->setPosition(step.specialGo_02->position());
    step.specialGo_01->show();
    announce(kFirstSquad);
}

// Both later squads gather at the second squad's place, whichever step is given.
void FreeModeGameMession::sendJeeps(int step) const {
    sendSquad(step, *entry(kSecondSquad).specialGo_02, 0);
    announce(step);
}

void FreeModeGameMession::sendSquad(int step, const SceneObject& place, int soldiers) const {
    entry(step).specialGo_01->setPosition(place.position());
    BornEnemyGroup& squad = squadOf(step);
    // Set before startUp, since placeBatch reads the counts while it places. Rows other than these
    // two keep their counts.
    squad.bornEnemyConfig[BornEnemyGroup::kSoldiers].enemyCount = soldiers;
    squad.bornEnemyConfig[BornEnemyGroup::kJeeps].enemyCount = kJeepsInASquad;
    // A squad that has never been shown ignores this, and starts at its first run instead.
    squad.startUp();
    entry(step).specialGo_01->show();
}

void FreeModeGameMession::MessionStart_05() {
    entry(kMech).specialGo_01->show();
    secoundUi->tartgetPos = entry(kMech).specialGo_01;
    announce(kMech);
}

void FreeModeGameMession::onFrame() {
    if (!isStepDone()) return;
    if (messionIndex <= kPushDown) entry(messionIndex).specialGo_03->hide();
    messionBord->show();
}

bool FreeModeGameMession::isStepDone() {
    switch (messionIndex) {
        case kPushUp:
            return _flyTime_01 > kLessonSeconds;
        case kPushDown:
            return _flyTime_02 < -kLessonSeconds;
        case kFirstSquad:
            return isSquadBeaten(kFirstSquad, _startTime_03);
        case kSecondSquad:
            return isSquadBeaten(kSecondSquad, _startTime_04);
        case kMech:
            return isMechBeaten();
        case kThirdSquad:
            return isSquadBeaten(kThirdSquad, _startTime_06);
        default:
            hasSettled(_startTime_07);
            return false;
    }
}

bool FreeModeGameMession::hasSettled(float& timer) {
    if (timer >= kSettlingSeconds) return true;
    timer += frameTime();
    return false;
}

// hasSettled comes first so that the timer runs on whatever the list holds. Without it, the list
// would be empty before the first enemy is placed, and the step would end at once.
bool FreeModeGameMession::isSquadBeaten(int step, float& timer) const {
    return hasSettled(timer) && squadOf(step).enemyList.empty();
}

bool FreeModeGameMession::isMechBeaten() {
    const MessionFreeModeConfig& step = entry(kMech);
    if (!hasSettled(_startTime_05) || step.specialGo_01->get<IsCtrl>().HP > 0) return false;
    // The same timer goes on past 3 seconds, but only while HP is 0 or less, so the wreck appears
    // once it reaches 3 + 5 = 8. This works because hasSettled adds nothing from 3 upwards.
    if (_startTime_05 < kSettlingSeconds + kMechBurnSeconds) {
        _startTime_05 += frameTime();
        return false;
    }
    step.specialGo_01->hide();
    step.specialGo_02->show();
    return true;
}

BornEnemyGroup& FreeModeGameMession::squadOf(int step) const {
    return entry(step).specialGo_01->child("Mession_02Enemy/Road").get<BornEnemyGroup>();
}

void FreeModeConfig::onFirstRun() {
    if (!inMissionMode()) object().hide();
}
