#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Ground;
struct Terrain;

/// A map's walkable ground, baked when it is enabled from the scenery colliders on and below its object. Agents walk
/// on the area that was enabled last. See docs/content/navigation.md.
class NavigationArea : public Component {
public:
    Vec3 seed{0};              ///< A point on open ground, relative to its object. Only what it connects to is kept.
    Vec2 size{0};              ///< Along x and z, centred on its object; 0 reaches as far as the colliders do.
    float heightRange = 10;    ///< Ground further above or below the seed is left out.
    List<int> layers;          ///< Only colliders on these count, unless the list is empty.
    float cellSize = 0.3f;     ///< Finer cells find narrower gaps, and take longer to bake.
    float agentRadius = 0.5f;  ///< How far the ground stays from walls and edges.
    float agentHeight = 2;     ///< The lowest ceiling to walk under.
    float stepHeight = 0.4f;   ///< The highest kerb to walk over.
    float steepestSlope = 45;  ///< Degrees.

    NavigationArea();
    ~NavigationArea() override;
    static void describe(Description<NavigationArea>& d);

    /// The area on which agents walk, and its ground; null when there is none.
    static NavigationArea* current();
    static Ground* currentGround();

private:
    void onEnable() override;
    void onDisable() override;

    bool isScenery(const Collider& collider) const;
    Terrain survey() const;

    std::unique_ptr<Ground> ground_;
};

}  // namespace engine
