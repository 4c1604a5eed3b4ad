/*
 * Connects the sniper's buttons, slider and counters to the rifle and the level controller. Coins
 * and score are polled every frame, while the cartridge count is redrawn only when showMagazine is
 * called. Firing on a low magazine starts warning animations, and an empty one hides the fire
 * button; reloading or a magazine upgrade undoes both through endAmmunitionWarnings. Cooldowns and
 * the reload are routines that run on over many frames. The ticker replaces its message by
 * stopping the old tweens and starting new ones.
 */
#include "game/modes/sniper/hud/hud.h"

#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/platform/input.h"
#include "engine/tween/canvas.h"
#include "game/core/audio_manager.h"
#include "game/modes/sniper/hud/marker.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/rifle/rifle.h"
#include "game/modes/sniper/rifle/scope_sway.h"
#include "game/modes/sniper/skills/multi_headshot.h"
#include "game/ui/cool_down.h"
#include "game/ui/widgets.h"

namespace GunsModeSpace {
namespace {

constexpr float kShortStep = 0.01f;  ///< In effect one frame.
constexpr int kFireSteps = 40;
constexpr int kLowAmmunition = 2;

constexpr float kLowerRifleTime = 0.2f;
constexpr int kReloadSteps = 50;
constexpr float kRaiseRifleTime = 0.3f;
constexpr float kReloadVolume = 0.3f;
// Local to the button's parent; it has to match the layout, because the warning animation moves
// the button away from it.
constexpr Vec3 kReloadButtonHome{-550, -130, 0};

constexpr float kHeldBreathSway = 0.5f;
constexpr float kBreathHoldTime = 2;
constexpr int kBreathSteps = 100;
constexpr float kBreathStep = 0.1f;

constexpr Vec3 kTickerStart{-41.9f, -29.2f, 0};
constexpr Vec3 kTickerStartWithCoin{45.9f, -29.2f, 0};
constexpr float kTickerHeight = 15.3f;
constexpr float kTickerGoneHeight = 248.5f;

struct Ammunition {
    bool PlayerCtrl::*armed;
    std::string_view button;
};

// Ties each kind's flag on the rifle to its button in the HUD. toggleAmmunition disarms only the
// kinds listed here, so one that is left out could stay armed beside another.
constexpr Ammunition kAmmunition[] = {
    {&PlayerCtrl::isBaoLieJian, "BaoLieDan"},
    {&PlayerCtrl::isDuoChongBaoTou, "DuoChongBaoTou"},
    {&PlayerCtrl::isYinYouQi, "YinYouQi"},
};

void setAnimated(const SceneObject& widget, bool animated) {
    widget.get<Animator>().setEnabled(animated);
}

}  // namespace

MainUI& hud() {
    return hudRoot().get<MainUI>();
}

void MainUI::describe(Description<MainUI>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, lenSlider, lenSize, coinCount, scoreCount, nextUITips);
    OPERATIONS(d, OnFitBtnClick, OnReloadMagazine, OnBreathBtnDown, OnBaoLieDan, OnDuoChongBaoTouDan, OnYinYouQiDan,
               OnAllFreezing, JumpEnemyPos, PendarKill);
    // OnBreathBtnDown reads that entry by its fixed index, so the list needs at least eight.
    d.expects("the breath button as entry 7 of btnCtrls",
              [](const MainUI& ui) { return ui.btnCtrls.count() > kBreath; });
}

void MainUI::InitPanelType() {
    BasePanel::InitPanelType();
    object().show();
    lenSlider->onChange.listen(*this, [this](float value) { zoom(value); });
}

void MainUI::onFrame() {
    // Code that changes the coins or the score therefore has no need to tell the HUD.
    const GunLvCtrl& level = GunLvCtrl::Instance();
    coinCount->text = std::to_string(level.coin);
    scoreCount->text = fmt::format("Score:{}", level.score);
}

/// Sample messages, for work on the ticker's look.
void MainUI::onPhysicsStep() {
    if (input().keyPressed("W")) PendarKill();
    if (input().keyPressed("A")) BroadCastMsg("Beast", " :200", true);
    if (input().keyPressed("D")) BroadCastMsg("Beast", "is Appear", true);
}

void MainUI::zoom(float sliderValue) {
    GunLvCtrl::Instance().ChangeLenSize(sliderValue);
    // The caption takes its number from the level controller's own conversion, and the ".0" is
    // fixed text: a magnification of 4 reads "X4.0".
    lenSize->text = fmt::format("X{}.0", GunLvCtrl::magnification(sliderValue));
}

void MainUI::showMagazine() const {
    labelAt(object(), "LensUI/Magazine/Have").text = std::to_string(rifle().magazineHave);
    labelAt(object(), "LensUI/Magazine/Max").text = std::to_string(rifle().magazineMax);
}

void MainUI::OnFitBtnClick() {
    rifle().Shoot();
    showMagazine();

    SceneObject& fire = buttonObject(kFire);
    // The count is read after the shot. With 2 or 1 left, the warnings blink and the button cools
    // down as usual; with 0 there is no cooldown, and the reload button blinks in place of the
    // hidden fire button.
    const int left = rifle().magazineHave;
    if (left <= kLowAmmunition) {
        setAnimated(fire, true);
        setAnimated(fire.parent()->child("Magazine"), true);
    }
    if (left != 0) {
        // A short step lasts about a frame, so the 40 steps take some 0.67 seconds at 60 frames a
        // second, and longer at a lower rate.
        start(coolDown(btnCtrls[kFire].button, kFireSteps, kShortStep));
    } else {
        setAnimated(buttonObject(kReload), true);
        fire.hide();
    }
}

void MainUI::OnReloadMagazine() {
    rifle().magazineHave = rifle().magazineMax;
    showMagazine();
    // The cooldown would do this too, but it starts only once the rifle has been lowered.
    btnCtrls[kReload].button->usable = false;
    start(reload());
}

Routine MainUI::reload() {
    const Ref<SceneObject> pointerInput = findNamed("EventSystem");
    // Taps are shut out for the whole sequence. A new way out of this routine would have to show
    // this object again first, or the HUD would stay dead.
    pointerInput->hide();
    co_await wait(kShortStep);

    GunLvCtrl::Instance().CloseLen();
    const Ref<ClipPlayer> model = GunLvCtrl::Instance().playerModel->get<ClipPlayer>();
    model->playClip("Reload");
    model->queueClip("BoltOpen");
    model->queueClip("Boltclose");
    co_await wait(kLowerRifleTime);

    AudioManager::Instance().AudioPlayerEffect(SoundType::栓狙换弹, kReloadVolume);
    Routine loading = coolDown(btnCtrls[kReload].button, kReloadSteps, kShortStep);
    // Awaited rather than started on its own, so that the scope opens again only after the loading
    // is done.
    co_await std::move(loading);
    co_await wait(kRaiseRifleTime);

    GunLvCtrl::Instance().OpenLen();
    // This comes after the loading, so the fire button stays hidden until the rifle is up,
    // although the magazine has counted as full since the tap.
    endAmmunitionWarnings();
    pointerInput->show();
}

/// A disabled animator holds its pose, so all that they move is put back by hand.
void MainUI::endAmmunitionWarnings() {
    SceneObject& fire = buttonObject(kFire);
    setAnimated(fire, false);
    fire.child("Image").hide();
    fire.show();

    SceneObject& reloadButton = buttonObject(kReload);
    setAnimated(reloadButton, false);
    for (const char* part : {"Image", "RotateImage", "MaginzeLock"}) reloadButton.child(part).hide();
    reloadButton.setLocalPosition(kReloadButtonHome);
    reloadButton.setLocalScale(Vec3(1));

    const SceneObject& magazine = fire.parent()->child("Magazine");
    setAnimated(magazine, false);
    magazine.get<Image>().color = kWhite;
}

void MainUI::OnBreathBtnDown() {
    CameraCtrl& sway = mainCamera()->object().get<CameraCtrl>();
    sway.douDongLess = kHeldBreathSway;
    // The sway under way is broken off after the new factor is set, so that the next one starts
    // with it.
    sway.breakOffSway();
    // The effect ends after 2 seconds, while the button rests for 100 steps of 0.1, about 10
    // seconds. One hold is thus over before the next can begin, and its timer cannot cut the next
    // one short.
    sway.callLater(kBreathHoldTime, [&sway] { sway.douDongLess = 1; });
    start(coolDown(btnCtrls[kBreath].button, kBreathSteps, kBreathStep));
}

void MainUI::OnBaoLieDan() {
    toggleAmmunition(&PlayerCtrl::isBaoLieJian);
}

void MainUI::OnDuoChongBaoTouDan() {
    toggleAmmunition(&PlayerCtrl::isDuoChongBaoTou);
}

void MainUI::OnYinYouQiDan() {
    toggleAmmunition(&PlayerCtrl::isYinYouQi);
}

void MainUI::toggleAmmunition(bool PlayerCtrl::*armed) {
    PlayerCtrl& rig = rifle();
    for (const Ammunition& kind : kAmmunition) {
        // The chosen kind flips and the others go off. With BaoLieDan armed, a tap on YinYouQi
        // leaves only YinYouQi armed; a second tap leaves none.
        rig.*kind.armed = kind.armed == armed && !(rig.*armed);
        object().child("LensUI/SkillBtns").child(kind.button).child("Check").setShown(rig.*kind.armed);
    }
    // Told after the loop and on every toggle, since choosing another kind may just have disarmed
    // this one.
    rig.object().get<DuoChongBaoTou>().OnDuoChongBaoTou(rig.isDuoChongBaoTou);
}

void MainUI::OnAllFreezing() {
    rifle().AllFreeZing();
}

void MainUI::JumpEnemyPos(Ref<SceneObject> marker) {
    // A marker named "7" leads to the figure "E_7"; markerNameOf goes the other way.
    rifle().SetXiFu(findNamed(std::string(kMarkedPrefix) + marker->name()));
}

void MainUI::BroadCastMsg(const std::string& text, const std::string& secondText, bool withCoin) {
    // The old moves drive the same widget, and a hold still running would send the new message off
    // early.
    for (const Tween& move : {next, next2, next3, next4}) move.stop();
    SceneObject& ticker = *nextUITips;
    labelAt(ticker, "Text").text = text;
    labelAt(ticker, "Text (1)").text = secondText;
    ticker.child("Image").setShown(withCoin);
    ticker.setLocalPosition(withCoin ? kTickerStartWithCoin : kTickerStart);
    ticker.get<CanvasGroup>().opacity = 1;

    constexpr float kRise = 0.2f, kHold = 1, kFlight = 0.5f, kFade = 0.2f;
    // Real time keeps the ticker moving while the game is paused. The rise ends at 0.2 seconds,
    // the flight starts at 1.2 and ends at 1.7, and the message has faded out by 1.4.
    next = tween::moveLocal(ticker, tween::Axis::Y, kTickerHeight, kRise).realTime();
    next2 = tween::timer(ticker, kRise + kHold).realTime().then(*this, [this] {
        next3 = tween::moveLocal(nextUITips, tween::Axis::Y, kTickerGoneHeight, kFlight).realTime();
        next4 = tween::opacity(nextUITips->find<CanvasGroup>(), 0, kFade).realTime();
    });
}

}  // namespace GunsModeSpace
