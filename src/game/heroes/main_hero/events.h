#pragma once

#include "engine/content/asset.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Label;
struct Sprite;
}  // namespace engine

namespace BaseMonoManager::Player {

/// Dresses the main hero in the chosen skin, and has it face and fire at the locked target.
class PlayerEvent : public Component {
private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace BaseMonoManager::Player

/// Turns the hits that a hero takes into the player's damage.
class PlayerEvent : public Component {
public:
    int fitPuTongNumberCount = 30;  ///< Rounds, which `AmountFit` refills.
    Ref<Label> fitCount;            ///< Shows them after a refill.

    // Never read in play.
    Ref<SceneObject> mirror;
    int fitTeShuNumberCount = 15;
    float _recoverFitTime = 0;
    bool isTeShuFit = false;
    List<Asset<Sprite>> sprites;

    void BeAttack(int be);
    /// Refills the rounds, showing the progress as the fill of the image on `trans`.
    Routine AmountFit(Ref<SceneObject> trans);
    bool GetPuTongNumber() const { return true; }

    static void describe(Description<PlayerEvent>& d);

private:
    void onTriggerEnter(Collider& other) override;
};

/// A mesh that settles for a few seconds, and from then on is only a trigger.
class PlayerMeshCtrl : public Component {
public:
    // Never read in play.
    Ref<Animator> mesh_Animator;
    bool isFire = false;

    void Rigc();

    // A clip may send these; they have no effect.
    void StartFire() {}
    void EndFire() {}
    void OnMove() {}
    void OnIdle() {}

    static void describe(Description<PlayerMeshCtrl>& d);

private:
    void onFirstRun() override;
};
