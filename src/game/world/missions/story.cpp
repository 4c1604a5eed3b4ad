/*
 * Walks through the tasks of one story level, using messionComplete in the shared configuration
 * both as the count of finished tasks and as the index of the open one. InitGameLvInfo resets that
 * progress and sets the stage for all of the level's tasks in advance. After that onFrame checks
 * the open task, finishes at most one per frame and opens the next, until the last one schedules
 * Finish.
 */
#include "game/world/missions/story.h"

#include "game/core/event_center.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/missions/squad.h"

namespace {

constexpr float kSetUpSeconds = 0.5f;
constexpr float kFinishSeconds = 2;
constexpr float kArrivalDistance = 20;

ManagerVars::MessionSysetm& level() {
    return vars().messionSysetm[vars().storyGameLV];
}

bool isLevelDone() {
    return level().messionComplete >= level().messionCode.count();
}

// Two lookups: the level lists row numbers of the table vars().messionCode. If it lists 4 and 7,
// step 1 is row 7.
const ManagerVars::MessionCode& codeAt(int step) {
    return vars().messionCode[level().messionCode[step]];
}

}  // namespace

void StoryGameCtrl::describe(Description<StoryGameCtrl>& d) {
    SETTINGS(d, onTask);
    STATE(d, messionStart, msg);
    OPERATIONS(d, InitGameLvInfo, Finish);
    // setUpSquad reads one count for each row of the squad, so a shorter list would be read past
    // its end.
    d.expects("a squad with no more rows than each fight's code_Paramer has counts", [](const StoryGameCtrl& story) {
        return std::ranges::all_of(ManagerVars::GetManagerVars().messionCode, [&](const Code& code) {
            return !code.isFight() || code.counts.count() >= story.squad().bornEnemyConfig.count();
        });
    });
}

void StoryGameCtrl::onFirstRun() {
    if (GameManager::Instance().GameMode == GameType::MISSION_GAME) return object().hide();
    callLater(kSetUpSeconds, [this] { InitGameLvInfo(); });
}

void StoryGameCtrl::InitGameLvInfo() {
    GameManager& game = GameManager::Instance();
    for (ManagerVars::MessionSysetm& each : vars().messionSysetm) each.messionComplete = 0;
    // Cleared before the squad is shown, or a flag left from an earlier batch would make isDone
    // take the still empty enemyList for a win.
    game.isStaratMession = false;
    // Must come before the first call of level(), which uses the number as an index; with ten
    // levels, 10 starts again at 0.
    if (vars().storyGameLV >= vars().messionSysetm.count()) vars().storyGameLV = 0;
    game.player->setPosition(Vec3(0));

    for (int step = 0; step < level().messionCode.count(); ++step) {
        msg += codeAt(step).messionInfo + "\n";
        setUp(codeAt(step));
    }
    EventCenter::Broadcast(EventCentType::MESSION_UI, msg);
    messionStart = true;
    openTask();
}

void StoryGameCtrl::setUp(const Code& code) const {
    if (code.isFight()) setUpSquad(code);
    if (code.messionType == MessionType::到达指定地点) {
        destination().setLocalPosition(code.place);
        destination().show();
    }
}

void StoryGameCtrl::setUpSquad(const Code& code) const {
    auto& rows = squad().bornEnemyConfig;
    for (int row = 0; row < rows.count(); ++row) rows[row].enemyCount = code.counts[row];
    // The squad stands where the level's first task is, even if the fight comes later in the list.
    object().child("Mession_02Enemy").setLocalPosition(codeAt(0).place);
    squad().object().show();
}

void StoryGameCtrl::onFrame() {
    if (!messionStart || isLevelDone()) return;
    const Code& code = codeAt(level().messionComplete);
    if (!isDone(code)) return;

    // Raised before openTask, which reads it to find the open task. After the last task it also
    // keeps Finish from being scheduled twice, as the next frame returns early.
    ++level().messionComplete;
    if (code.messionType == MessionType::到达指定地点) destination().hide();
    openTask();
    if (!isLevelDone()) return;
    callLater(kFinishSeconds, [this] { Finish(); });
    EventCenter::Broadcast(EventCentType::MESSION_UI, "Finish\n" + msg);
}

void StoryGameCtrl::openTask() const {
    const Code* open = isLevelDone() ? nullptr : &codeAt(level().messionComplete);
    onTask(open ? open->messionInfo : "");

    // No other task points at the mech, and the player has to find it.
    const Ref<SceneObject> pointer = object().findChild("VehicleMarker");
    const Ref<SceneObject> mech = findTagged("IS");
    if (!pointer || !mech) return;
    pointer->setPosition(mech->position());
    pointer->setShown(open && open->messionType == MessionType::抢夺目标点车辆);
}

bool StoryGameCtrl::isDone(const Code& code) const {
    const GameManager& game = GameManager::Instance();
    if (code.isFight()) return game.isStaratMession && squad().enemyList.empty();
    if (code.messionType == MessionType::抢夺目标点车辆) return game.isdrive;
    // In a longer level the place only says where the squad gathers.
    return level().messionCode.count() > 1 || game.player->distanceTo(destination()) < kArrivalDistance;
}

void StoryGameCtrl::Finish() {
    UIManager::Instance().GetPanel(ScenceType::GAME_Scence, PanelType::MESSION_PANEL)->show();
}

SceneObject& StoryGameCtrl::destination() const {
    return object().child("Mession_01MovePos");
}

BornEnemyGroup& StoryGameCtrl::squad() const {
    return object().child("Mession_02Enemy/Road").get<BornEnemyGroup>();
}
