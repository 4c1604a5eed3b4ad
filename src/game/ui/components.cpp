#include "game/ui/components.h"

#include "engine/content/registry.h"
#include "game/ui/base_panel.h"
#include "game/ui/ui_manager.h"

void registerInterfaceComponents(Registry& registry) {
    registry.add<UIManager, BasePanel, GameLoadingPanel>();
}
