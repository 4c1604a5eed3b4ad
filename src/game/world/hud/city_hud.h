#pragma once

#include "game/combat/skills/skill_kinds.h"
#include "game/core/event_center.h"
#include "game/ui/base_panel.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace BaseMonoManager::Panel {

/// The city's HUD: health, experience, wanted level and coins, the buttons of the skills and the mech, and the board
/// that shows a mission's texts. Its children "FitBord", "FlyBord" and "IsFit" group the controls for fighting, for
/// flying and for the mech.
class MainPanel : public BasePanel {
public:
    /// The entries of `btnCtrls` that code addresses.
    enum ButtonIndex {
        kNormalAttackSwitch = 0,
        kSpecialAttackSwitch = 1,
        kClearWanted = 2,
        kFirstSkill = 4,
        kSuperPower = 5,
        kBoardMech = 14,
        kLeaveMech = 15,
    };

    Ref<Image> bloodImg;  ///< Health.
    Ref<Image> lvImg;     ///< Experience toward the next level.
    Ref<Image> cirImg;    ///< The wanted level.
    Ref<Label> coin;
    NormalSkillType puTongFitType = NormalSkillType::加特林;
    SpecialSkillType superFitType = SpecialSkillType::火箭弹;

    void InitPanelType() override;
    /// Shows which skills are locked.
    void InintJiNenngBtn();
    void MessionUIShow(const std::string& info);

    void OnClearCirmleBtnDown();
    void OnSettingBtnDown();
    void OnMessionOkBtnDown();

    // The weapons and the mech: city_hud_weapons.cpp
    void OnFitSwichBtnDown();
    void OnSuperFitSwichBtnDown();
    /// `id` counts the gift skills from 1.
    void OnSkillBtnDown(int id);
    void OnFitBtnDown() {}  ///< Firing is automatic.
    void OnUPISBtnDown();
    void OnDownISBtnDown();
    void OnRocketIsBtnDown();
    void IsFitStart();
    void IsFitStartEnd();

    // For developers: no shipped button has these.
    void OnBloodChange(int INDEX);
    void OnExpChange();
    void OnCirChange();
    void OnCoinChange();

    static void describe(Description<MainPanel>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void offerClearing() const;
    Routine keepRecordClean();
    SceneObject& messionBord() const;
    void HideMession();
    void markSwitch(ButtonIndex index, bool right) const;
    void showControlsFor(bool riding) const;
    /// Frames the mech that is given, or else the hero on foot.
    void frameRide(Ref<SceneObject> mech);

    Subscriptions subscriptions_;
};

}  // namespace BaseMonoManager::Panel
