/*
 * Adds five component types to the registry in one call, sparing the caller their headers.
 */
#include "game/util/components.h"

#include "engine/content/registry.h"
#include "game/util/table_manager.h"
#include "game/util/trial_components.h"

void registerUtilComponents(Registry& registry) {
    registry.add<Modularity::DataManager, TaskTask::Task, TestList, CharacterTest, GameObjectIns>();
}
