#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Modularity {

class HoldGameObject;
class HulkAnimCtrl;

/// How the brute fights: with its fists, with what it has torn loose, and with four gift skills.
class HulkEventCtrl : public Component {
public:
    enum class FitType {
        持有道具,  ///< with a held object
        出拳,      ///< punching
        出脚,      ///< kicking
    };

    FitType fitType = FitType::持有道具;
    int attackIdamage = 0;
    Ref<HoldGameObject> holdGameObject;
    Ref<SceneObject> catchTargetPos;  ///< The socket in the hand.
    float catchTargetTime = 0;        ///< Seconds before a grabbed object turns to fit the hand.

    bool isNextFit = false;  ///< The combo window is open.
    int isFit = 0;           ///< Steps of that window since the last click.
    Ref<SceneObject> enemy;  ///< Struck last.
    Ref<SceneObject> car;

    // Never read in play.
    int fitIndex = 0;  ///< Counts the fight clicks.
    Ref<SceneObject> mainUITrans;
    Ref<SceneObject> cameraDriveTrans;
    Ref<Component> be_System;
    List<Ref<SceneObject>> fireFX;
    List<Ref<SceneObject>> lightFX;
    Ref<Camera> mainCamera;

    // Buttons.
    void OnFitClick();
    void OnCatchBtnClick();
    void OnThrowBtnClick();
    void OnWuDiBtnClick();
    void OnLayZerClick();
    void OnFitGroundClick();
    void OnDarkHoleClick();
    void OnDriveBtnClick() {}
    void OnDriveExcitBtnClick() {}

    // Events of the clips.
    void OnFit();
    void OnPick();
    void Throw();
    void FitEnd(int);
    void ExcitFit() {}

    /// Strikes the nearest enemy or, if that is out of reach, the nearest car.
    void AttackEnemy();
    void AttackCar();
    void IdleChange(float IdleType);
    /// Picks the stance that suits the moment.
    void IdleChange();

    static void describe(Description<HulkEventCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    /// A load still in hand when the brute boards the mech stays there, out of sight, until it leaves.
    void stowLoad() const;

    /// In a car or in the mech: it neither strikes nor grabs nor throws.
    bool isAboard() const;
    bool isArmed() const { return fitType == FitType::持有道具; }
    void strike(SceneObject& victim);
    void makeHeldObjectHarmful(bool harmful) const;
    void putInHand(SceneObject& prop);
    void stopAskingForBlows();
    Routine NextFit();

    Ref<HulkAnimCtrl> hulkAnimCtrl;
    List<Ref<Collider>> solidParts_;  ///< Of the held object: triggers until it has been thrown clear.
};

}  // namespace Modularity
