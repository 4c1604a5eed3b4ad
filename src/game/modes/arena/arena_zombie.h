#pragma once

#include "game/prelude.h"

namespace engine {
class Agent;
class Animator;
class Obstacle;
}  // namespace engine

/// The base of an arena's zombie: it chases the player, stands and strikes when it is close, staggers, burns and dies.
/// Its object has an agent, an obstacle and a capsule collider, an animator below it, and the hidden child "Fire".
class ArenaZombie : public Component {
public:
    static constexpr float kStrikePeriod = 3;  ///< Seconds in range between two strikes.

    int blood = 100;              ///< Health.
    float forwardDis = 2;         ///< It strikes from nearer than this.
    List<Ref<SceneObject>> skin;  ///< Hidden looks, of which one is shown.
    float walkDefcultSpeed = 2;
    float runDefcultSpeed = 4;
    float defcultSpeed = 4;             ///< One of the two above; a boss keeps its own.
    bool isBoos = false;                ///< A boss has one look and one pace, and never staggers.
    int isShowAREA = 15;                ///< Further than this from the player, it hurries to catch up.
    float attackTimer = kStrikePeriod;  ///< Seconds toward the next strike, so the first comes at once.

    float _speed = 0;       ///< `defcultSpeed`, varied a little.
    float _speedTurns = 1;  ///< The catch-up factor on it.
    float moveTime = 0;     ///< Seconds for which it has hesitated before chasing again.
    bool attackPlayer = false;
    bool isJiangzhi = false;  ///< Staggered.
    bool isFiring = true;     ///< It is not burning, so it can catch fire.

    // Never read in play.
    bool isCtrlShow = false;
    bool isShow = false;

    bool alive() const { return blood > 0; }
    void BeAttack(int damage);
    void BeJiangZhi();
    /// Whether a zombie in its way is already at the player. If so, it will strike from a little further off.
    bool ForwardEnemy();

    static void describe(Description<ArenaZombie>& d);

protected:
    // What the arenas do differently.

    /// It has become active: enter it in the arena's list.
    virtual void appear() = 0;
    /// It has come into range and stopped.
    virtual void arrive() {}
    /// It has struck, and hurt the player if `strikeHurts`.
    virtual void strike() {}
    /// Whether the strike itself hurts. One that shoots hurts only with what it shoots.
    virtual bool strikeHurts() const { return true; }
    /// The killing hit has put its fire out. Leave the list, `collapse`, and have the object removed.
    virtual void die() = 0;
    virtual float staggerSpeed() const = 0;

    void onFrame() override;
    /// One frame of going after the player, after a short hesitation.
    void chase();
    void stopWalking();
    /// Stops taking shots, and plays one of the two death animations.
    void collapse();

    Agent& agent() const;
    Animator& animator() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onParticleHit(SceneObject& other) override;
    void pickLookAndPace();
    void BeInscence(float distanceToPlayer);
    void standAndStrike(SceneObject& player);
    Routine JiangZhi();
    Routine HideFire();

    Ref<Agent> agent_;
    Ref<Obstacle> obstacle_;
    Ref<Animator> animator_;
};

/// What a bullet does to a zombie: hurts it, then staggers it.
void shootZombie(SceneObject& zombie, int damage);
