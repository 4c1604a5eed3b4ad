/*
 * Runs particle systems by keeping just a birth time, a lifetime, a seed and a starting place for
 * each particle, and working out its pose whenever it is drawn, asked for or tested for hits. Each
 * frame, advanceParticles steps the live systems: the system's clock now_ moves on first, then
 * particles past their life go, new ones are born and hits are tested. Ages are measured on now_,
 * so the clock has to move before anything else does.
 */
#include "engine/particles/particles.h"

#include "engine/particles/drawing.h"
#include "engine/physics/casts.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;  ///< In one system.
constexpr float kLongestStep = 10;    ///< Metres in a frame; further is a jump, which leaves no trail.

/// Gives each system chances of its own, and leaves those of play alone.
struct Seeds {
    Random random;
};

// Goes through the whole sorted list, because castLine would stop at a trigger and miss the solid
// behind it. A solid that already surrounds `from` counts as well, at distance 0.
Ref<SceneObject> firstSolidBetween(const Vec3& from, const Vec3& to, int mask) {
    // A cast of no length still reports the colliders round its start, so a particle that has not
    // moved is let off here.
    if (from == to) return {};
    for (const Hit& hit : castRayThrough(from, to - from, distance(from, to), mask)) {
        if (!hit.collider->isTrigger()) return hit.object;
    }
    return {};
}

}  // namespace

void Particles::describe(Description<Particles>& d) {
    SETTINGS(d, duration, looping, delay, rate, perMetre, burst, autoPlay, local, reportsHits, hitLayers);
    SETTINGS(d, shape, radius, angle, box, life, speed, gravity, drag, pull, swirl, spin);
    SETTINGS(d, look, light, size, stretch, grow, color);
    OPERATIONS(d, Play, Stop);
    d.expects("a duration and a life above 0", [](const Particles& p) { return p.duration > 0 && p.life.low > 0; });
}

void Particles::onCreate() {
    random_ = Random(service<Seeds>().random.next());
    nextSeed_ = random_.next();
}

void Particles::onEnable() {
    roster<Particles>().join(*this);
    roster<EffectSource>().join(*this);
    if (autoPlay) play(Reach::Alone);
}

void Particles::onDisable() {
    roster<Particles>().leave(*this);
    roster<EffectSource>().leave(*this);
    stop(Reach::Alone);
    clear(Reach::Alone);
}

List<Ref<Particles>> Particles::reached(Reach reach) {
    if (reach == Reach::Alone) return {this};
    return object().findAllBelow<Particles>();
}

void Particles::play(Reach reach) {
    for (Ref<Particles> system : reached(reach)) {
        if (system->emitting_ || !system->live()) continue;
        system->emitting_ = true;
        system->burstOwed_ = true;
        // With a delay of 2 the round starts at -2, and emit gives nothing until it has passed 0.
        system->roundTime_ = -system->delay;
        system->owed_ = 0;
        // Forgets where emission last stood, so that the way travelled while stopped leaves no
        // trail.
        system->lastPosition_.reset();
    }
}

void Particles::stop(Reach reach) {
    for (Ref<Particles> system : reached(reach)) system->emitting_ = false;
}

void Particles::clear(Reach reach) {
    for (Ref<Particles> system : reached(reach)) system->particles_.clear();
}

void Particles::advance(float seconds) {
    now_ += seconds;
    std::erase_if(particles_, [&](const Particle& particle) { return now_ - particle.birth >= particle.life; });
    if (emitting_) emit(seconds);
    if (reportsHits) reportHits(seconds);
}

void Particles::emit(float seconds) {
    roundTime_ += seconds;
    if (roundTime_ <= 0) return;

    const Vec3 position = object().position();
    // After a jump, or on the first step of a play, the way counts from here, so perMetre adds
    // nothing.
    if (!lastPosition_ || distance(*lastPosition_, position) > kLongestStep) lastPosition_ = position;
    owed_ += rate * seconds + perMetre * distance(*lastPosition_, position);
    // At a rate of 30 and 60 frames a second, each frame owes 0.5, so one particle comes every
    // second frame. The tolerance keeps a sum that rounding left just short of 1 from waiting
    // another frame.
    const int due = static_cast<int>(owed_ + Clock::kTolerance);
    owed_ -= static_cast<float>(due);
    spawn(due, seconds);
    // Moved between the two spawns: the steady ones spread back to the old place, while the burst
    // finds no way to spread along and starts at one point.
    lastPosition_ = position;

    if (std::exchange(burstOwed_, false)) spawn(burst, 0);
    if (roundTime_ + Clock::kTolerance < duration) return;
    // A looping round restarts at 0 rather than at -delay, so only the first one waits. Its burst
    // comes with the next step.
    roundTime_ = 0;
    emitting_ = burstOwed_ = looping;
}

// Births are spread over the last `seconds` and the way travelled in them, so that a fast trail has no clumps.
void Particles::spawn(int number, float seconds) {
    // Particles beyond the limit are lost, not postponed, since emit has already taken them off
    // owed_. At the limit this gives 0 and the loop does nothing.
    number = std::min(number, kMostParticles - count());
    for (int i = 0; i < number; ++i) {
        // Four births in a step of 0.1 seconds lie 0, 0.025, 0.05 and 0.075 seconds back, and as
        // far back along the way.
        const float earlier = static_cast<float>(i) / static_cast<float>(number);
        EmitterPlace from = place();
        from.position = blend(from.position, *lastPosition_, earlier);
        particles_.push_back({now_ - seconds * earlier, life.draw(random_), nextSeed_++, from});
    }
}

void Particles::reportHits(float seconds) {
    int mask = hitLayers.empty() ? kAllLayers : 0;
    for (const int layer : hitLayers) mask |= layerBit(layer);

    // Whoever is told may stop or clear this system, so the telling comes after the walk.
    List<Ref<SceneObject>> struck;
    // Tests the stretch flown during this step. In a local system both ends use the object's
    // present place, so the object's own movement sweeps nothing up.
    std::erase_if(particles_, [&](const Particle& particle) {
        const Ref<SceneObject> solid =
            firstSolidBetween(poseOf(particle, seconds).position, poseOf(particle).position, mask);
        if (solid) struck.push_back(solid);
        return static_cast<bool>(solid);
    });
    for (const Ref<SceneObject> solid : struck) {
        // An object that an earlier call switched off is not told.
        if (solid->active()) solid->tell(&Component::onParticleHit, object());
    }
}

EmitterPlace Particles::place() const {
    // The largest side counts, whatever its sign: a scale of (-2, 1, 1) gives 2.
    const Vec3 scale = glm::abs(object().worldScale());
    return {object().position(), object().rotation(), std::max({scale.x, scale.y, scale.z})};
}

ParticlePose Particles::poseOf(const Particle& particle, float secondsAgo) const {
    // A particle born during the step has its path begin at birth: at 0.01 seconds old, a look
    // 0.016 seconds back gives age 0, not -0.006.
    const float age = std::max(static_cast<float>(now_ - particle.birth) - secondsAgo, 0.0f);
    return pose(particle.seed, age, particle.life, local ? place() : particle.from);
}

ParticlePose Particles::particle(int index) const {
    return poseOf(particles_.at(index));
}

int Particles::drawLayer() const {
    return object().layer();
}

void Particles::draw(DrawList& list) const {
    for (const Particle& particle : particles_) drawParticle(list, *this, poseOf(particle));
}

void advanceParticles() {
    const float seconds = frameTime();
    if (seconds <= 0) return;
    roster<Particles>().forEach([&](Particles& system) {
        if (system.alive()) system.advance(seconds);
    });
}

}  // namespace engine
