/*
 * Derives whole numbers, fractions and vectors from one 64-bit state, so the same seed and the
 * same order of calls give the same results. The free functions draw from the Random service.
 */
#include "engine/math/random.h"

#include "engine/base/services.h"

namespace engine {

std::uint32_t Random::next() {
    // SplitMix64.
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::whole(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Scales instead of taking a remainder: for a span of 10, a draw of 2^31 gives 5. The product
    // of two 32-bit numbers fits in 64 bits.
    return static_cast<int>(low + static_cast<std::int64_t>(next() * span >> 32));
}

float Random::between(float low, float high) {
    constexpr float kUnit = 1.0f / (1 << 24);
    // Keeps 24 bits, which a float holds exactly, so the factor stays below 1.
    return low + (high - low) * (static_cast<float>(next() >> 8) * kUnit);
}

Vec3 Random::insideSphere() {
    for (;;) {
        // Braces fix the order of the three draws.
        const Vec3 point{between(-1, 1), between(-1, 1), between(-1, 1)};
        if (squaredLength(point) <= 1) return point;
    }
}

Vec3 Random::direction() {
    for (;;) {
        // A point too near the centre has no direction, so another is drawn.
        if (const Vec3 unit = normalized(insideSphere()); unit != Vec3(0)) return unit;
    }
}

int randomInt(int low, int high) {
    return service<Random>().whole(low, high);
}

float randomFloat(float low, float high) {
    return service<Random>().between(low, high);
}

Vec3 randomInSphere() {
    return service<Random>().insideSphere();
}

}  // namespace engine
