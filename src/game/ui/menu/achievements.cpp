/*
 * Fills a scroll list, once at the panel's first run, with a clone of the template for each
 * achievement. A finished one shows a button that claims the reward, an unfinished one a button
 * that closes the panel. A claimed entry finds its record by its place among its siblings, so the
 * entries must keep the order of achievementInfos, with nothing else before them.
 */
#include "game/ui/menu/achievements.h"

#include "game/core/game_manager.h"
#include "game/ui/widgets.h"

namespace BaseMonoManager::Panel {

void AchievementPanel::describe(Description<AchievementPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, achievementReward, achievement);
    OPERATIONS(d, OnCloseClick);
}

void AchievementPanel::onFirstRun() {
    InitPanelType();
    for (const auto& info : vars().achievementInfos) {
        const Ref<SceneObject> entry = clone(*achievement, object().child("Scroll View/Viewport/Content"));
        labelAt(*entry, "GetNumber").text = fmt::format("+{}", achievementReward);
        labelAt(*entry, "Info").text = info.achievenmentInfo;
        // The template looks claimed already, so such an entry is done.
        if (info.isGet) continue;

        entry->child("IsGet").hide();
        entry->child(info.isFinish ? "CanGet" : "NoGet").show();
        buttonAt(*entry, "CanGet/Button").onClick.listen(*this, [this, entry] { claim(*entry); });
        buttonAt(*entry, "NoGet/Button").onClick.listen(*this, [this] { OnCloseClick(); });
    }
}

void AchievementPanel::claim(const SceneObject& entry) const {
    // A list that is built later shows this entry as claimed, with no button to claim it again.
    vars().achievementInfos[entry.siblingIndex()].isGet = true;
    GameManager::Instance().GetCoin(achievementReward);
    entry.child("IsGet").show();
    entry.child("NoGet").hide();
    entry.child("CanGet").hide();
}

}  // namespace BaseMonoManager::Panel
