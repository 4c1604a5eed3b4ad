/*
 * Adds the combat component types to the registry that the caller passes in. Each type is named as
 * a template argument, so a new component needs both its header above and an entry in one of these
 * lists.
 */
#include "game/combat/components.h"

#include "engine/content/registry.h"
#include "game/combat/damage_areas.h"
#include "game/combat/drones/modular_drone.h"
#include "game/combat/gun.h"
#include "game/combat/mech/mech.h"
#include "game/combat/shots/beam.h"
#include "game/combat/shots/bullet.h"
#include "game/combat/shots/energy_ball.h"
#include "game/combat/shots/magic_projectile.h"
#include "game/combat/shots/mech_missile.h"
#include "game/combat/shots/missiles.h"
#include "game/combat/shots/rocket.h"
#include "game/combat/skills/black_hole.h"
#include "game/combat/skills/hero_skills.h"
#include "game/combat/timed_effects.h"

void registerCombatComponents(Registry& registry) {
    registry.add<projectileActor, PlayerSkillCtrlBase, BlackHole, ComPanionPlaneBaseShotting, IsCtrl>();
    registry.add<ExplodingProjectile, RocketMoce, FeiDan, ISBullect, BullectSpider, BullectIcon, BullectIcon_PuTong>();
    registry.add<MagicProjectileScript, ProjectileMoverPlayer, MagicBeamScript, EffectThing, Bullet>();
    // `StrikeArea` is not listed: its constructor is protected, so it serves as the base of
    // `LightingCtrl` and `ISFootFit`.
    registry.add<LightingCtrl, ISFootFit, EffectCtrl, MagicFit>();
}
