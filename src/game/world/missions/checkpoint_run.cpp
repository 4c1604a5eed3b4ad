/*
 * Runs the city's checkpoint courses, each a copy of a template. Touching the start item pauses
 * the game for the intro and reveals the checkpoints; each checkpoint then hides itself and shows
 * the next, and the last one orders a new copy and removes the run. The parts find one another by
 * child names, sibling order and parent links, so a change to the hierarchy has to be matched
 * here.
 */
#include "game/world/missions/checkpoint_run.h"

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/event_center.h"
#include "game/core/game_manager.h"
#include "game/util/layout_drawing.h"

namespace {

constexpr float kFirstArmingSeconds = 2;
constexpr float kRearmingSeconds = 15;
// Shared by the pause and the camera's turn, so that both end together.
constexpr float kIntroSeconds = 2;

void tellPlayer(const std::string& text) {
    EventCenter::Broadcast(EventCentType::MESSION_UI, text);
}

// The main camera is off just as long as the game is paused, which leaves the view to the intro's
// camera.
void setIntroPlaying(bool playing) {
    GameManager::Instance().gamePause = playing;
    mainCamera()->setEnabled(!playing);
}

}  // namespace

void MoveTartMession::describe(Description<MoveTartMession>& d) {
    SETTINGS(d, mession);
    OPERATIONS(d, InitMessin);
}

void MoveTartMession::onFirstRun() {
    for (int i = 0; i < mession.count(); ++i) start(InitNextMession(i, kFirstArmingSeconds));
}

void MoveTartMession::InitMessin(int index) {
    start(InitNextMession(index, kRearmingSeconds));
}

Routine MoveTartMession::InitNextMession(int index, float invokeTime) {
    co_await wait(invokeTime);
    // The copy becomes a child of this object; the last checkpoint relies on that to find its way
    // back to InitMessin.
    SceneObject& run = clone(*mession[index], mession[index]->position(), kNoRotation, object());
    run.setName("MovePos");
    run.show();
    // Only the last checkpoint reports the run as completed, so it alone is told which template to
    // copy again.
    run.child("MessionEndGroup").children().back()->get<MessionEndItem>().index = index;
    run.child("MessionStart").show();
}

void MessionStartItem::describe(Description<MessionStartItem>& d) {
    OPERATIONS(d, ShowMessionStart);
}

void MessionStartItem::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    const SceneObject& run = *object().parent();
    run.child("TimeLine").show();
    run.child("MessionEndGroup").show();
    // Once hidden, the item cannot be touched again and start a second intro.
    object().hide();
    setIntroPlaying(true);
    callLater(kIntroSeconds, [this] { ShowMessionStart(); });
}

void MessionStartItem::ShowMessionStart() {
    tellPlayer("Move to next taret pos");
    setIntroPlaying(false);
}

void MessionEndItem::describe(Description<MessionEndItem>& d) {
    SETTINGS(d, index);
}

void MessionEndItem::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    object().hide();
    if (const Ref<SceneObject> next = nextCheckpoint()) return next->show();

    SceneObject& run = *object().parent()->parent();
    // The 15 s wait is started on MoveTartMession and not on this checkpoint, which goes away with
    // its run, so the wait outlives the removal below.
    run.parent()->get<MoveTartMession>().InitMessin(index);
    tellPlayer("Mession Succeed");
    run.remove();
}

void MessionEndItem::onInterfacePass() {
    const Ref<SceneObject> next = nextCheckpoint();
    if (!next) return;
    DrawLineTool::DrawArrow(object().position(), next->position(), kGreen, 1, 20);
    DrawLineTool::DrawSphere(next, kGreen, 1, 0.1f);
}

Ref<SceneObject> MessionEndItem::nextCheckpoint() const {
    const SceneObject& group = *object().parent();
    const int next = object().siblingIndex() + 1;
    // Of four checkpoints the last has index 3; 4 is not below the count of 4, so the result is
    // null and the run is complete.
    return next < group.childCount() ? &group.child(next) : nullptr;
}

void MessionCamerra::onCreate() {
    // Starting from the player's own view keeps the picture from jumping when the intro's camera
    // takes over.
    const SceneObject& view = mainCamera()->object();
    object().setPosition(view.position());
    object().setRotation(view.rotation());

    const SceneObject& firstCheckpoint = object().parent()->parent()->child("MessionEndGroup").child(0);
    // Hiding the parent at the end of the turn puts the camera away with the rest of the time
    // line.
    tween::turn(object(), object().anglesFacing(firstCheckpoint.position()), kIntroSeconds)
        .ease(Ease::Linear)
        .then(*this, [this] { object().parent()->hide(); });
}
