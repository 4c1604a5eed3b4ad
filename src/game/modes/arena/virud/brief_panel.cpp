/*
 * Types a level's brief onto a board and, once confirmed, moves the three parts away while the
 * panel fades, then starts the fight. `onEnable` notes where the parts stand, and `beginFight`
 * puts everything back, so the panel can be shown again.
 */
#include "game/modes/arena/virud/brief_panel.h"

#include "engine/canvas/canvas.h"
#include "engine/tween/canvas.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/ui/widgets.h"

namespace ZiroruVirudSpace {
namespace {

constexpr float kTypingDelay = 0.1f;
constexpr float kTypingSeconds = 1;
constexpr float kBelowScreen = -688;
constexpr float kBesideScreen = 1800;
constexpr float kFadeMargin = 0.05f;  ///< The fade must be over before the opacity is put back.

}  // namespace

void StartPanel::describe(Description<StartPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, startTrans, messionTrans, moveTime);
    OPERATIONS(d, OnOKBtnClick);
}

SceneObject& StartPanel::board() const {
    return object().child("InfoBord");
}

void StartPanel::onFirstRun() {
    InitPanelType();
    object().show();
}

void StartPanel::onEnable() {
    _oldStartTransPos = startTrans->localPosition();
    _oldMessionTransPos = messionTrans->localPosition();
    _oldInfoBordPos = board().localPosition();
    // Otherwise the text from the last showing would stay until the typing starts.
    labelAt(board(), "Info").text.clear();
    callLater(kTypingDelay, [this] { MessionInit(); });
}

void StartPanel::MessionInit() {
    tween::type(labelAt(board(), "Info"), ZiroruVirudLvCtrl::Instance().level().mession, kTypingSeconds);
}

void StartPanel::OnOKBtnClick() {
    // Further clicks are ignored until `beginFight` clears the flag, so the fight begins once.
    if (std::exchange(isLeaving_, true)) return;
    tween::moveLocal(board(), tween::Axis::Y, kBelowScreen, moveTime);
    tween::moveLocal(startTrans, tween::Axis::X, -kBesideScreen, moveTime);
    // All three moves take equally long, so the end of one stands for all.
    tween::moveLocal(messionTrans, tween::Axis::X, kBesideScreen, moveTime).then(*this, [this] { beginFight(); });
    callLater(moveTime / 2, [this] { DelayFade(); });
}

void StartPanel::DelayFade() {
    // For a `moveTime` of 2 the fade starts at 1 and ends at 1.95, just before `beginFight`
    // restores the opacity at 2. The length is positive only for a `moveTime` above 0.1.
    tween::opacity(object().get<CanvasGroup>(), 0, moveTime / 2 - kFadeMargin);
}

void StartPanel::beginFight() {
    ZiroruVirudLvCtrl::Instance().GameBegin();
    // Hidden first, so that the parts return to their places unseen.
    object().hide();
    startTrans->setLocalPosition(_oldStartTransPos);
    messionTrans->setLocalPosition(_oldMessionTransPos);
    board().setLocalPosition(_oldInfoBordPos);
    object().get<CanvasGroup>().opacity = 1;
    isLeaving_ = false;
}

}  // namespace ZiroruVirudSpace
