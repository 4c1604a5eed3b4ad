/*
 * Adds the interface's component types to the registry in two groups, first the manager with the
 * base, loading and settings panels, then the panels of the menu.
 */
#include "game/ui/components.h"

#include "engine/content/registry.h"
#include "game/ui/menu/achievements.h"
#include "game/ui/menu/gift.h"
#include "game/ui/menu/hero_choice.h"
#include "game/ui/menu/main_menu.h"
#include "game/ui/menu/mission_list.h"
#include "game/ui/menu/sign_in.h"
#include "game/ui/settings_panel.h"

void registerInterfaceComponents(Registry& registry) {
    using namespace BaseMonoManager::Panel;
    registry.add<UIManager, BasePanel, GameLoadingPanel, SettingPanel>();
    registry.add<ManuePanel, ChooseLevelPanel, ChooseRolePanel, SignPanel, GiftPanel, AchievementPanel>();
}
