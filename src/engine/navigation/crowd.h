#pragma once

#include "engine/navigation/disc_grid.h"

namespace engine {

class Ground;

/// Moves all agents by one frame. The Game drives it.
class Crowd {
public:
    void advance();

private:
    void placeObstacles(Ground& ground);

    DiscGrid discs_;
};

}  // namespace engine
