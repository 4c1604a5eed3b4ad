#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Something that agents cannot walk through while it is enabled. Its measures follow its object's scale.
class Obstacle : public Component {
public:
    enum class Kind {
        Round,  ///< Agents steer round it and are pushed out of it. It may move every frame: a zombie, a shield.
        Wall,   ///< A box cut out of the mesh while it stands still, so that ways are planned round it: a door.
    };

    Kind kind = Kind::Round;
    float radius = 0.5f;  ///< Of a round one.
    Vec3 size{1};         ///< Of a wall.
    Vec3 center{0};       ///< Relative to its object.

    static void describe(Description<Obstacle>& d);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
