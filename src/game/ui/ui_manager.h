#pragma once

#include "game/core/kinds.h"
#include "game/core/singleton.h"

namespace ScencePanemlType {

enum class ScenceType { MANUE_Scence, GAME_Scence };

enum class PanelType {
    MAIN_PANEL,
    MANUE_PANEL,
    RANKUP_PANEL,
    SIGN_PANEL,
    GIFT_PANEL,
    LOADING_PANEL,
    CHOSEROLE_PANEL,
    GAMEOVER_PANEL,
    ACHIEVEMENT_PANEL,
    MESSION_PANEL,
    CHOOSELEVEL_PANEL,
    SET_PANEL,
    Other_1,
    SHOP_PANEL,
};

}  // namespace ScencePanemlType

namespace BaseMonoManager {

/// The scene's directory of panels, through which one opens another without holding it.
class UIManager : public BaseMonoManger<UIManager> {
public:
    Vec2 scenceSizeNew{0};  ///< The screen's size when the scene began.

    /// Fits the panel to the screen, enters it and hides it. A slot that is taken keeps its first panel.
    void AddPanel(ScenceType scenceType, PanelType panelType, SceneObject& panel);
    /// Nothing, and a warning, for a slot without a panel.
    Ref<SceneObject> GetPanel(ScenceType scenceType, PanelType panelType) const;

    static void describe(Description<UIManager>& d);

private:
    void onCreate() override { InitPanel(); }
    void InitPanel();

    std::map<ScenceType, std::map<PanelType, Ref<SceneObject>>> panelDic;
    Vec2 scaledo{1};
};

}  // namespace BaseMonoManager

using BaseMonoManager::UIManager;
