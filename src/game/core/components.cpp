/*
 * Registers the core components, together with the ManagerVars that the whole game shares.
 */
#include "game/core/components.h"

#include "engine/content/registry.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/save_notice.h"
#include "game/core/scene_loader.h"
#include "game/core/target_tag.h"

void registerCoreComponents(Registry& registry) {
    registry.add<GameManager, AudioManager, BaseMonoManager::GameObjectPool, KorvaneLoadScene, LodingPanel, ArticalTag,
                 SaveNotice>();

    using BaseMonoManager::ManagerVars;
    // ManagerVars is entered as a record, described by its address and its value type.
    registry.addRecord("Vars", [] { return Place{&ManagerVars::GetManagerVars(), &valueType<ManagerVars>()}; });
}
