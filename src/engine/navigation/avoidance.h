#pragma once

#include <span>

#include "engine/navigation/disc.h"

namespace engine {

/// Steers one agent round those in its way. Among obstacles it keeps to one side until the way is clear, which
/// takes it round a whole huddle instead of into the notch between two of them.
class Sidestep {
public:
    /// The velocity to take instead of `wanted`, on a way that ends at `end`.
    Vec3 steer(const Disc& self, const Vec3& wanted, const Vec3& end, std::span<const Disc> neighbours, float seconds);

private:
    void changeSideWhenStuck(const Disc& self, float wantedSpeed, float seconds);

    float side_ = 0;  ///< 1 passes on the right, -1 on the left, and 0 has nothing to pass.
    float stuckFor_ = 0;
};

/// Where `self` ends up when it tries to take `step`: it does not press into its neighbours, and is pushed out of
/// those that it overlaps.
Vec3 jostle(const Disc& self, Vec3 step, std::span<const Disc> neighbours, float seconds);

}  // namespace engine
