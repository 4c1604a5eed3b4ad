/*
 * Registers the mission components with the component registry in a single call, from the parts of
 * a checkpoint run to the five free-mode levels and the base that they extend.
 */
#include "game/world/missions/components.h"

#include "engine/content/registry.h"
#include "game/world/missions/checkpoint_run.h"
#include "game/world/missions/levels.h"
#include "game/world/missions/squad.h"
#include "game/world/missions/story.h"

void registerMissionComponents(Registry& registry) {
    registry.add<MoveTartMession, MessionStartItem, MessionEndItem, MessionCamerra, BornEnemyGroup, StoryGameCtrl,
                 FreeModeConfig, FreeModeGameMession, FreeModeGameMession_01, FreeModeGameMession_02,
                 FreeModeGameMession_03, FreeModeGameMession_04, FreeModeGameMession_05>();
}
