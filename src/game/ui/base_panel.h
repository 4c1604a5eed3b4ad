#pragma once

#include "engine/content/asset.h"
#include "engine/scene/event.h"
#include "game/ui/ui_manager.h"

namespace engine {
class Button;
struct Sprite;
}  // namespace engine

namespace BaseMonoManager::Panel {

/// How a button moves when it is clicked.
enum class TweenEffectTypeButton {
    NONE,
    BIG,
    SMALL,
    SHAKE,
    CENTERMOVE,  ///< Does nothing.
    LEFTMOVE,
    RIGHTMOVE,  ///< Does nothing.
    ROTATEBIG,
    ROTATESMALL,
    ROTATEAROUNDONCE,
};

/// The base of every panel that can be opened by its slot. A panel starts shown in its scene; at its first run it
/// registers, which hides it, and wires its buttons.
class BasePanel : public Component {
public:
    struct PanelInfo {
        ScenceType scenceType = ScenceType::MANUE_Scence;
        PanelType panelType = PanelType::MAIN_PANEL;
        // Never read in play.
        std::string name;
        static void describe(Description<PanelInfo>& d);
    };

    struct BtnCtrl {
        Ref<Button> button;
        Event<> action;          ///< Takes the place of the button's own click bindings.
        std::string buttonName;  ///< For its child "Text"; empty leaves the label.
        Asset<Sprite> sprite;    ///< None leaves the picture.
        bool isUseSpriteScale = false;
        bool isNotUseBtnAudio = false;
        TweenEffectTypeButton tweenEffect = TweenEffectTypeButton::NONE;

        // For OnInit, which renames the button to prefix + label + suffix.
        bool isUseButtonNameToNode = false;
        std::string btnNodeInfo;
        std::string btnNodeBehind;

        void OnInit() const;
        void applyLook() const;
        static void describe(Description<BtnCtrl>& d);
    };

    PanelInfo panelInfo;
    List<BtnCtrl> btnCtrls;  ///< Panels address their buttons by index; `{}` leaves one free.

    virtual void InitPanelType();
    void InitBtnInfo();
    /// Another panel of this scene, or nothing.
    Ref<SceneObject> GetPanel(PanelType panelType) const;
    /// Shows that panel; this one stays shown only if `gameFalse` is true.
    Ref<SceneObject> GetPanel(PanelType panelType, bool gameFalse);
    /// Plays a press effect, in real time.
    void ButtonDownZindeling(Ref<SceneObject> pressed, TweenEffectTypeButton effect);

    static void describe(Description<BasePanel>& d);

protected:
    void onFirstRun() override { InitPanelType(); }
    SceneObject& buttonObject(int index) const;
};

}  // namespace BaseMonoManager::Panel

using BaseMonoManager::Panel::BasePanel;
using BaseMonoManager::Panel::TweenEffectTypeButton;

/// A registered panel that stays in view.
class GameLoadingPanel : public BasePanel {
public:
    static void describe(Description<GameLoadingPanel>& d);

private:
    void onFirstRun() override;
};
