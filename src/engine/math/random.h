#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/math/vector.h"

namespace engine {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t next();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int whole(int low, int high);
    float between(float low, float high);
    Vec3 insideSphere();
    Vec3 direction();

private:
    std::uint64_t state_;
};

// Play draws from the run's one generator. What only shows or sounds keeps a Random of its own.
int randomInt(int low, int high);  ///< Excludes `high`.
float randomFloat(float low, float high);
Vec3 randomInSphere();

template <class T>
const T& randomEntry(const List<T>& list) {
    return list[randomInt(0, list.count())];
}

}  // namespace engine
