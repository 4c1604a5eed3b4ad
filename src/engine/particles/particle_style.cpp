#include "engine/particles/particle_style.h"

// A particle's flight is a formula of its age, so particles that nobody looks at cost no simulation.

namespace engine {
namespace {

/// How a particle leaves its emitter, in the emitter's own space.
struct Launch {
    Vec3 offset;
    Vec3 direction;
};

/// `outward` is a direction across the axis.
Vec3 tiltedFromAxis(const Vec3& outward, float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    return kForward * std::cos(radians) + outward * std::sin(radians);
}

/// Seeds in a row are a golden angle apart round the axis, so that even a small burst is not lopsided.
Vec3 outwardFor(std::uint32_t seed) {
    constexpr std::uint32_t kGoldenTurn = 0x9e3779b9;  // As a share of 2^32.
    return turnAbout(kForward, static_cast<float>(seed * kGoldenTurn) * 0x1p-32f * 360) * kRight;
}

Launch drawLaunch(const ParticleStyle& style, const Vec3& outward, Random& random) {
    // The root spreads particles evenly over a disc, instead of crowding its middle.
    const float fromCentre = std::sqrt(random.between(0, 1));
    switch (style.shape) {
        case EmitterShape::Cone:
            return {outward * style.radius * fromCentre, tiltedFromAxis(outward, style.angle * fromCentre)};
        case EmitterShape::Ring:
            return {outward * style.radius, tiltedFromAxis(outward, 90 - style.angle)};
        case EmitterShape::Box:
            return {style.box * Vec3{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)} / 2.0f,
                    kForward};
        case EmitterShape::Sphere:
        case EmitterShape::Dome:
            break;
    }
    const float along = random.between(style.shape == EmitterShape::Dome ? 0 : -1, 1);
    const Vec3 direction = kForward * along + outward * std::sqrt(1 - along * along);
    return {direction * style.radius * fromCentre, direction};
}

/// Where a flight has led, relative to the emitter's centre and at scale 1.
Vec3 offsetAt(const ParticleStyle& style, const Launch& launch, const Quat& emitter, float age, float lifetime) {
    constexpr float kNoDrag = 0.01f;
    const bool dragged = style.drag > kNoDrag;
    const float coasted = dragged ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    const float fallen = dragged ? (age - coasted) / style.drag : age * age / 2;

    Vec3 flown = launch.offset + launch.direction * coasted;
    if (style.swirl != 0) flown = turnAbout(kForward, style.swirl * age) * flown;
    const float progress = age / lifetime;
    return (emitter * flown - kUp * style.gravity * fallen) * (1 - style.pull * progress * progress);
}

}  // namespace

ParticlePose ParticleStyle::pose(std::uint32_t seed, float age, float lifetime, const EmitterPlace& from) const {
    Random random(seed);
    Launch launch = drawLaunch(*this, outwardFor(seed), random);
    const Vec3 heading = from.rotation * launch.direction;
    launch.direction *= speed.draw(random);
    const Vec3 offset = offsetAt(*this, launch, from.rotation, age, lifetime);

    const float progress = age / lifetime;
    ParticlePose pose{.position = from.position + offset * from.scale,
                      .size = size.draw(random) * grow.at(progress) * from.scale,
                      .color = color.at(progress),
                      .axis = random.direction(),
                      .turn = random.between(0, 360)};
    pose.turn += spin.draw(random) * age;

    if (look == ParticleLook::Streak) {
        constexpr float kGlance = 0.02f;  // Seconds ahead.
        const Vec3 way = normalized(offsetAt(*this, launch, from.rotation, age + kGlance, lifetime) - offset);
        pose.streak = (way == Vec3(0) ? heading : way) * pose.size * (stretch - 1);
    }
    return pose;
}

}  // namespace engine
