#pragma once

#include <optional>

#include "engine/navigation/disc.h"
#include "engine/navigation/terrain.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that agents cannot walk through while it is enabled. Its measures follow its object's scale.
class Obstacle : public Component {
public:
    enum class Kind {
        Round,  ///< Agents steer round it and are pushed out of it. It may move every frame: a zombie, a shield.
        Wall,   ///< An upright box, cut out of the mesh while it stands still, so that ways lead round it: a door.
    };

    Kind kind = Kind::Round;
    float radius = 0.5f;  ///< Of a round one.
    Vec3 size{1};         ///< Of a wall.
    Vec3 center{0};       ///< Relative to its object.

    static void describe(Description<Obstacle>& d);

private:
    friend class Crowd;

    void onEnable() override;
    void onDisable() override;

    Disc disc() const;
    /// Asked once a frame: the wall, at least `thinnest` thick, unless it is on the move.
    std::optional<Block> standingWall(float thinnest);

    std::optional<Mat4> lastPlace_;
    int framesToSettle_ = 0;
};

}  // namespace engine
