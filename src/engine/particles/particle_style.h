#pragma once

#include "engine/particles/ranges.h"

namespace engine {

/// Where particles start and which way they fly. The axis of each shape is its object's forward one.
enum class EmitterShape {
    Sphere,  ///< Outward in all directions.
    Dome,    ///< The forward half of a sphere.
    Cone,    ///< From a disc, at most `angle` off the axis.
    Ring,    ///< From a circle's rim, outward and `angle` toward the axis.
    Box,     ///< From anywhere in `box`, along the axis.
};

/// What a particle is drawn as.
enum class ParticleLook {
    Ball,    ///< A faceted solid: smoke, fire, drops.
    Cube,    ///< A solid: debris.
    Glow,    ///< A soft spot.
    Puff,    ///< A small cloud.
    Star,    ///< A glint.
    Streak,  ///< A sliver along its way: sparks.
    Ring,    ///< A hoop that faces the camera.
    Wave,    ///< A hoop that lies level.
    Stain,   ///< A blot that lies level.
};

enum class ParticleLight {
    Lit,  ///< By the sun, if it is a solid.
    Unlit,
    Additive,
};

/// An emitter's place in the world.
struct EmitterPlace {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float scale = 1;
};

/// One particle at one moment, in world space.
struct ParticlePose {
    Vec3 position;
    float size;
    Color color;
    Vec3 axis;    ///< What a solid is turned round.
    float turn;   ///< Degrees.
    Vec3 streak;  ///< Along a streak, and as long as it is longer than wide.
};

/// How the particles of one system start, move and look. Lengths are metres at scale 1.
struct ParticleStyle {
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 0;  ///< Degrees; see the shapes.
    Vec3 box{1};

    Range life{1};      ///< Seconds.
    Range speed{0};     ///< Metres a second, at birth.
    float gravity = 0;  ///< Metres a second squared, downward; smoke has less than 0.
    float drag = 0;     ///< Speed falls to about a third in 1 / drag seconds.
    float pull = 0;     ///< The share of the way to the emitter's centre that a particle is drawn over its life.
    float swirl = 0;    ///< Degrees a second round the emitter's axis.
    Range spin{0};      ///< Degrees a second round an axis of the particle's own.

    ParticleLook look = ParticleLook::Ball;
    ParticleLight light = ParticleLight::Lit;
    Range size{0.2f};              ///< Metres across.
    float stretch = 4;             ///< How many times longer than wide a streak is.
    OverLife<float> grow{{1.0f}};  ///< Times its size.
    OverLife<Color> color{{kWhite}};

    /// The particle that `seed` stands for, `age` seconds into a life of `lifetime`.
    ParticlePose pose(std::uint32_t seed, float age, float lifetime, const EmitterPlace& from) const;
};

}  // namespace engine
