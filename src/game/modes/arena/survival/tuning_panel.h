#pragma once

#include "game/ui/base_panel.h"

namespace engine {
class Renderer;
struct Skin;
class TextInput;
}  // namespace engine
namespace BaseMonoManager {
class PlayerSkillCtrlBase;
}

namespace SurvivalSpace {

class EnemyCtrl;
class MorvixProjectileScript;
class SiegePlayerMove;

/// Controls that change the arena's numbers while it runs. The pickups have their effects through it too. A typed text
/// that is no fitting number changes nothing.
class TaskPanel : public BasePanel {
public:
    // What it tunes. A change to a template reaches the clones that are made afterwards.
    List<Ref<EnemyCtrl>> enemy;  ///< Every kind that the waves send.
    Ref<SiegePlayerMove> playerMove;
    Ref<MorvixProjectileScript> morvixProjectileScript;  ///< The player's bullet.
    Ref<Renderer> skinnedMeshRenderer;                   ///< The player's figure ...
    List<Asset<Skin>> skinTextureS;                      ///< ... and what it can wear.
    Ref<SceneObject> feiDan;                             ///< The rocket, with the children "Rocket" and "Expor".
    Ref<BaseMonoManager::PlayerSkillCtrlBase> PlayerSkillCtrlBase;

    // Each of these buttons has a sibling "Text" that shows the value.
    Ref<TextInput> enemyAtkFirstTime;
    Ref<Button> enemyAtkFirstTimeBtn;
    Ref<TextInput> playerAtkArea;
    Ref<Button> playerAtkAreaBtn;
    Ref<TextInput> playerBullectAtkDamageInput;
    Ref<Button> playerBullectAtkDamage;
    Ref<Button> playerBullectAtkDamageUp;

    // These two show it in their own captions.
    Ref<TextInput> feiDan_damage_inputfield;
    Ref<Button> feiDan_damage_Btn;
    Ref<TextInput> feiDan_area_inputfield;
    Ref<Button> feiDan_area_Btn;

    Ref<Button> feiDan_num_Add;
    Ref<Button> feiDan_num_Less;
    Ref<Button> recoverPlayerHp;

    // Never read in play.
    Ref<TextInput> shaopao_damage_inputfield;
    Ref<TextInput> shaopao_area_inputfield;

    /// The scene's panel, from its first run; else nothing.
    static Ref<TaskPanel> Instance();

    void InitPanelType() override;

    /// Sets the seconds from a zombie's arrival to its first strike, for every kind.
    void OnEnemyAtkFirstTimeBtnClick();
    void OnPlayerAtkAreaBtnClick();
    void OnPlayerBullectAtkDamageClick();
    void OnPlayerBullectAtkDamageUpClick();
    void AddFeiDanArea();
    void AddFeiDanDamage();
    /// Two more rockets in a salvo, and one fewer.
    void AddFeiDanNum();
    void LessFeiDanNum();
    void OnRecoverPlayerHpClick();
    void ChangeSkin(int index);

    static void describe(Description<TaskPanel>& d);

private:
    void onFirstRun() override;
    void setBulletDamage(int damage);
};

}  // namespace SurvivalSpace
