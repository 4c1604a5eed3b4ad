/*
 * Files each panel under its scene type and panel type, and looks it up by the same pair.
 * InitPanel works out one scale from the screen size, and has to run before AddPanel applies it to
 * a panel.
 */
#include "game/ui/ui_manager.h"

#include "engine/platform/screen.h"
#include "game/core/game_manager.h"

namespace BaseMonoManager {

void UIManager::describe(Description<UIManager>& d) {
    STATE(d, scenceSizeNew, scaledo);
}

void UIManager::InitPanel() {
    scenceSizeNew = screenSize();
    const Vec2 ratio = scenceSizeNew / vars().panelConfig.defcultSceneSize;
    // The smaller ratio serves both axes, so a panel keeps its proportions and still fits: ratios
    // of 0.5 and 0.8 give 0.5.
    scaledo = Vec2(std::min(ratio.x, ratio.y));
}

void UIManager::AddPanel(ScenceType scenceType, PanelType panelType, SceneObject& panel) {
    // A refused panel leaves here, neither scaled nor hidden.
    if (!panelDic[scenceType].try_emplace(panelType, panel).second) return logWarning("All Panel IS FINISH LOAD");
    panel.setLocalScale(panel.localScale() * Vec3(scaledo, 1));
    panel.hide();
}

Ref<SceneObject> UIManager::GetPanel(ScenceType scenceType, PanelType panelType) const {
    const auto panels = panelDic.find(scenceType);
    if (panels == panelDic.end()) {
        logWarning("This scence is not BeReading");
        return {};
    }
    if (!panels->second.contains(panelType)) {
        logWarning("In[{0}] Scence [{1}]Not Be Load", nameOf(scenceType), nameOf(panelType));
        return {};
    }
    return panels->second.at(panelType);
}

}  // namespace BaseMonoManager
