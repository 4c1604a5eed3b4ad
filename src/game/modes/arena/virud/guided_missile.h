#pragma once

#include "game/prelude.h"

namespace engine {
class Particles;
class Renderer;
}  // namespace engine

/// A missile that flies straight at first, then homes on the arena's oldest zombie, and hurts all that are near
/// whatever it touches. Its own object has the renderer of its body.
class PlayerMissile : public Component {
public:
    enum class MissileType {
        Unguided,
        Guided,      ///< Turns toward the target.
        Predictive,  ///< Turns toward where it will meet the target.
    };

    MissileType missileType = MissileType::Unguided;  ///< These two hold only while `flytime` lasts.
    Ref<SceneObject> target;
    float flytime = 1;              ///< Seconds until it starts to home.
    float lifeTime = 5;             ///< Seconds after which it gives up, without an explosion.
    float velocity = 300;           ///< Units per second.
    float alignSpeed = 1;           ///< The share of the remaining turn that it makes per second.
    Ref<SceneObject> prefabExpore;  ///< The explosion's template.
    bool DelayDespawn = false;      ///< After a hit it stays, unseen, for `despawnDelay` seconds ...
    float despawnDelay = 0;
    List<Ref<Particles>> delayedParticles;  ///< ... so that these can fade.

    // Never read in play.
    int layerMask = 0;
    float detonationDistance = 0;
    float RaycastAdvance = 2;
    bool isZhunZongI = true;

    /// For a pool: readies it for another flight.
    void OnSpawned();
    void OnDespawned() {}

    static void describe(Description<PlayerMissile>& d);

private:
    void onCreate() override;
    void onFrame() override;
    void pickTarget();
    void steer();
    void fly();
    void OnHit();
    void Delay();
    void linger();
    void OnMissileDestroy();

    Ref<Renderer> meshRenderer;
    List<Ref<Particles>> particles;
    bool isHit = false;
    bool isFXSpawned = false;  ///< The explosion has been placed, or must not be.
    float timer = 0;           ///< Seconds since the launch; while it lingers, since the hit.
    Vec3 targetLastPos{0};
    Vec3 step{0};
};
