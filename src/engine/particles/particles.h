#pragma once

#include "engine/particles/particle_style.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives off sparks, smoke, debris and the like along its object's forward axis, and starts afresh whenever it
/// becomes live. It follows its object's scale.
class Particles : public Component, public ParticleStyle, public EffectSource {
public:
    /// Whether an order also goes to the particle systems on the objects below.
    enum class Reach { WithChildren, Alone };

    float duration = 1;        ///< Seconds that one round of emission lasts.
    bool looping = false;      ///< One round follows another.
    float delay = 0;           ///< Seconds before the first round.
    float rate = 0;            ///< Particles a second.
    float perMetre = 0;        ///< Particles for each metre that the object travels: an unbroken trail.
    int burst = 0;             ///< Particles at the start of each round.
    bool autoPlay = true;      ///< Without it nothing comes until `play`.
    bool local = false;        ///< Particles move with the object, instead of staying behind in the world.
    bool reportsHits = false;  ///< A particle ends at the first solid collider, whose object gets onParticleHit.
    List<int> hitLayers;       ///< The layers that particles can hit; none listed means all.

    /// Begins a round, unless one is under way. Particles in flight stay.
    void play(Reach reach = Reach::WithChildren);
    /// Ends the emission. Particles in flight live on.
    void stop(Reach reach = Reach::WithChildren);
    /// Drops the particles in flight.
    void clear(Reach reach = Reach::WithChildren);

    bool emitting() const { return emitting_; }
    /// Emitting, or with particles in flight.
    bool alive() const { return emitting_ || !particles_.empty(); }
    int count() const { return static_cast<int>(particles_.size()); }

    /// One of the `count` particles as it is now, the oldest first.
    ParticlePose particle(int index) const;

    int drawLayer() const override;
    void draw(DrawList& list) const override;

    static void describe(Description<Particles>& d);

private:
    friend void advanceParticles();

    /// All that is kept of a particle. The rest follows from its seed and its age, when somebody asks.
    struct Particle {
        double birth;
        float life;
        std::uint32_t seed;
        EmitterPlace from;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void Play() { play(); }
    void Stop() { stop(); }
    List<Ref<Particles>> reached(Reach reach);
    void advance(float seconds);
    void emit(float seconds);
    void spawn(int number, float seconds);
    void reportHits(float seconds);
    EmitterPlace place() const;
    ParticlePose poseOf(const Particle& particle, float secondsAgo = 0) const;

    std::vector<Particle> particles_;
    Random random_;
    std::uint32_t nextSeed_ = 0;
    double now_ = 0;       ///< Scaled seconds for which this system has been live.
    float roundTime_ = 0;  ///< Seconds into the round; negative during the delay.
    float owed_ = 0;       ///< The fraction of a particle that the rates have yet to give.
    std::optional<Vec3> lastPosition_;
    bool emitting_ = false;
    bool burstOwed_ = false;
};

/// The frame's particle step.
void advanceParticles();

}  // namespace engine
