/*
 * Turns the colliders around one object into a terrain and has a Ground baked from it for agents
 * to walk on. Enabling runs survey(), which filters colliders through isScenery() and fixes the
 * space to bake; disabling drops the ground again. The roster of enabled areas is the shared state
 * through which the static lookups find their answer.
 */
#include "engine/navigation/area.h"

#include "engine/navigation/agent.h"
#include "engine/navigation/ground.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/body.h"
#include "engine/physics/character.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr float kFinestCell = 0.05f;
// The range goes both ways from the seed, so 100 spans 200 units, or 4000 cells of 0.05, within
// the 8192 steps that 13 bits can tell apart.
constexpr float kWidestHeightRange = 100;  ///< Recast counts heights in 13 bits.

Bounds boundsOf(const std::vector<Block>& blocks) {
    Bounds all;
    for (const Block& block : blocks) all.include(block.bounds());
    return all;
}

}  // namespace

NavigationArea::NavigationArea() = default;
NavigationArea::~NavigationArea() = default;

void NavigationArea::describe(Description<NavigationArea>& d) {
    SETTINGS(d, seed, size, heightRange, layers, cellSize, agentRadius, agentHeight, stepHeight, steepestSlope);
    d.expects("a cell size of at least 0.05", [](const NavigationArea& area) { return area.cellSize >= kFinestCell; });
    d.expects("a height range from 1 to 100", [](const NavigationArea& area) {
        return area.heightRange >= 1 && area.heightRange <= kWidestHeightRange;
    });
    d.expects("an agent radius of at least 0, and an agent taller than a step", [](const NavigationArea& area) {
        return area.agentRadius >= 0 && area.stepHeight >= 0 && area.agentHeight > area.stepHeight;
    });
}

NavigationArea* NavigationArea::current() {
    NavigationArea* latest = nullptr;
    // Every visit overwrites the one before, so the last in the roster's order wins; an empty
    // roster leaves null.
    roster<NavigationArea>().forEach([&](NavigationArea& area) { latest = &area; });
    return latest;
}

Ground* NavigationArea::currentGround() {
    const NavigationArea* area = current();
    return area ? area->ground_.get() : nullptr;
}

void NavigationArea::onEnable() {
    // Made before joining, so that currentGround() finds no listed area that still lacks its
    // ground. onDisable() goes the other way round.
    ground_ = std::make_unique<Ground>(survey(), object().toWorld(seed));
    roster<NavigationArea>().join(*this);
}

void NavigationArea::onDisable() {
    roster<NavigationArea>().leave(*this);
    ground_.reset();
}

bool NavigationArea::isScenery(const Collider& collider) const {
    const SceneObject& owner = collider.object();
    // The solids of a bake stay fixed, so whatever can move is kept out of them; obstacles are
    // laid over the ground frame by frame instead.
    const bool movable = owner.findAbove<Body>() || owner.findAbove<Character>() || owner.findAbove<Agent>() ||
                         owner.findAbove<Obstacle>();
    const bool solid = collider.enabled() && !collider.isTrigger() && !collider.shape().isEmpty();
    return solid && !movable && (layers.empty() || layers.contains(owner.layer()));
}

Terrain NavigationArea::survey() const {
    Terrain terrain{.cellSize = cellSize,
                    .agentRadius = agentRadius,
                    .agentHeight = agentHeight,
                    .stepHeight = stepHeight,
                    .steepestSlope = steepestSlope};
    for (const Ref<Collider>& collider : object().findAllBelow<Collider>()) {
        if (isScenery(*collider)) terrain.solids.push_back({collider->shape().corners()});
    }
    if (terrain.solids.empty()) fault("the navigation area has no scenery colliders below it");

    const Vec3 halfSize = Vec3(size.x, 0, size.y) / 2.0f;
    const Bounds given{object().position() - halfSize, object().position() + halfSize};
    // Only a size of 0 on both axes asks for the colliders' own extent.
    const Bounds space = size == Vec2(0) ? boundsOf(terrain.solids) : given;
    const float level = object().toWorld(seed).y;
    // Either box gets its heights from the seed: one at height 2 with a range of 10 keeps -8 to
    // 12.
    terrain.low = withHeight(space.low, level - heightRange);
    terrain.high = withHeight(space.high, level + heightRange);
    return terrain;
}

}  // namespace engine
