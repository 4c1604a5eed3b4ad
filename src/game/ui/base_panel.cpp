/*
 * Registers a panel with the UI manager under its scene and panel type, then wires its buttons
 * from their entries. A click runs the entry's action, its press effect if it has one, and the
 * click sound unless that is turned off. An effect is a list of tween stages, played one after the
 * other in real time. Panels of one scene reach each other by panel type through the manager.
 */
#include "game/ui/base_panel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/ui/widgets.h"

namespace BaseMonoManager::Panel {
namespace {

using Stage = std::function<Tween()>;

/// Each stage starts when the one before has ended.
void playInTurn(Component& owner, Ref<SceneObject> target, List<Stage> stages) {
    // Tested again before each stage, so a target that has become null in the meantime ends the
    // chain.
    if (stages.empty() || !target) return;
    // A stage is a function and not a tween, so that its tween is made only when its turn comes.
    const Stage first = stages.front();
    stages.removeAt(0);
    first().realTime().then(owner, [&owner, target, stages] { playInTurn(owner, target, stages); });
}

}  // namespace

void BasePanel::PanelInfo::describe(Description<PanelInfo>& d) {
    SETTINGS(d, scenceType, panelType, name);
}

void BasePanel::BtnCtrl::describe(Description<BtnCtrl>& d) {
    SETTINGS(d, button, action, buttonName, sprite, isUseSpriteScale, isNotUseBtnAudio, tweenEffect,
             isUseButtonNameToNode, btnNodeInfo, btnNodeBehind);
    // InitBtnInfo passes over an entry without a button, so an action there would not be wired.
    d.expects("a button for the action",
              [](const BtnCtrl& entry) { return entry.button || entry.action.bindings.empty(); });
}

void BasePanel::describe(Description<BasePanel>& d) {
    SETTINGS(d, panelInfo, btnCtrls);
}

// The button must be set if there is a name or a sprite to apply, since both are put on its
// object.
void BasePanel::BtnCtrl::applyLook() const {
    if (!buttonName.empty()) labelAt(button->object(), "Text").text = buttonName;
    if (!sprite) return;
    Image& image = button->object().get<Image>();
    image.sprite = sprite;
    if (isUseSpriteScale) image.useNativeSize();
}

void BasePanel::BtnCtrl::OnInit() const {
    applyLook();
    if (isUseButtonNameToNode) button->object().setName(btnNodeInfo + buttonName + btnNodeBehind);
}

void BasePanel::InitPanelType() {
    UIManager::Instance().AddPanel(panelInfo.scenceType, panelInfo.panelType, object());
    InitBtnInfo();
}

void BasePanel::InitBtnInfo() {
    for (const BtnCtrl& entry : btnCtrls) {
        if (!entry.button) continue;
        entry.applyLook();
        Event<>& click = entry.button->onClick;
        // This replaces the whole event, so it must come before the listeners below are added, or
        // it would drop them.
        click = entry.action;
        if (entry.tweenEffect != TweenEffectTypeButton::NONE) {
            click.listen(*this, [this, button = entry.button, effect = entry.tweenEffect] {
                ButtonDownZindeling(button->object(), effect);
            });
        }
        if (!entry.isNotUseBtnAudio)
            click.listen(*this, [] { AudioManager::Instance().PlayBtnAudio(SoundType::BTN01); });
    }
}

SceneObject& BasePanel::buttonObject(int index) const {
    return btnCtrls[index].button->object();
}

Ref<SceneObject> BasePanel::GetPanel(PanelType panelType) const {
    return UIManager::Instance().GetPanel(panelInfo.scenceType, panelType);
}

Ref<SceneObject> BasePanel::GetPanel(PanelType panelType, bool gameFalse) {
    // This happens even if the other panel is not found, in which case null is returned.
    object().setShown(gameFalse);
    const Ref<SceneObject> panel = GetPanel(panelType);
    if (panel) panel->show();
    return panel;
}

void BasePanel::ButtonDownZindeling(Ref<SceneObject> pressed, TweenEffectTypeButton effect) {
    const Vec3 home = pressed->localPosition();
    const auto play = [&](List<Stage> stages) { playInTurn(*this, pressed, std::move(stages)); };
    // Later stages are made after this method has returned, so they hold copies of the target and
    // the numbers, not references.
    const auto scale = [=](float to, float time) -> Stage { return [=] { return tween::scale(pressed, to, time); }; };
    const auto shift = [=](float by, float time) -> Stage {
        return [=] { return tween::moveLocalBy(pressed, kRight * by, time); };
    };
    const auto roll = [=](float to, float time) -> Stage {
        return [=] { return tween::turnLocal(pressed, kForward * to, time); };
    };

    using enum TweenEffectTypeButton;
    switch (effect) {
        case BIG:
            return play({scale(1.1f, 0.1f), scale(1, 0.15f)});
        case SMALL:
            return play({scale(0.8f, 0.1f), scale(1, 0.15f)});
        case SHAKE:
            // The shifts are relative and add up to nothing, -10 + 20 - 10 = 0, so the button ends
            // where it began.
            return play({shift(-10, 0.1f), shift(20, 0.2f), shift(-10, 0.1f)});
        case LEFTMOVE:
            return play({shift(-10, 0.2f), [=] { return tween::moveLocal(pressed, home, 0.1f); }});
        case ROTATEBIG:
            return play({roll(60, 0.3f), roll(0, 0.15f)});
        case ROTATESMALL:
            return play({roll(7.5f, 0.1f), roll(-7.5f, 0.2f), roll(0, 0.1f)});
        case ROTATEAROUNDONCE:
            // Two chains run side by side: the turn takes 0.2 + 0.2 seconds and the swelling 0.3 +
            // 0.1, so both end after 0.4.
            play({roll(180, 0.2f), roll(360, 0.2f)});
            return play({scale(1.1f, 0.3f), scale(1, 0.1f)});
        case NONE:
        case CENTERMOVE:
        case RIGHTMOVE:
            return;
    }
}

}  // namespace BaseMonoManager::Panel

void GameLoadingPanel::describe(Description<GameLoadingPanel>& d) {
    d.extends<BasePanel>();
}

void GameLoadingPanel::onFirstRun() {
    InitPanelType();
    // Registering hides the panel, so it can only be shown after that.
    object().show();
}
