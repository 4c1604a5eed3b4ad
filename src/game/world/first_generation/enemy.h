#pragma once

#include "game/core/kinds.h"
#include "game/prelude.h"

class BornEnemySystem;
class projectileActor;

/// A unit of the city's first-generation army, which hurts the hero without bullets and pays nothing for its death.
class Enemy : public Component {
public:
    int HP = 100;
    int DefaultHP = 100;          ///< Full health, which it takes at its first run.
    Ref<SceneObject> bloodTrans;  ///< Its health bar.

    void SetInfo(Ref<BornEnemySystem> spawner) { enemySystem = spawner; }
    /// One attack on the hero, or on any of the wingmen. It does nothing for `fitTime` after the last.
    Routine Fit(float fitTime, int idamage, SoundType soundType, int audioTTT);
    /// Killing these units is no crime.
    void AddCrime() {}

    static void describe(Description<Enemy>& d);

protected:
    /// A unit that cannot follow the hero gives up beyond this distance, and destroys itself.
    static constexpr float kLeftBehind = 75;

    void onContactBegin(const Contact& contact) override;
    /// For the first run: takes its full health, and joins the registry.
    void enlist();
    /// Leaves the registry and its spawner's list.
    void leaveLists();

    static SceneObject& hero();
    float distanceToHero() const;

private:
    void onContactEnd(const Contact& contact) override;

    Ref<BornEnemySystem> enemySystem;
    bool isFit = false;  ///< Its last attack is cooling down.
};

/// A first-generation unit that goes after the hero in ticks, from a second after it appears until it dies.
class ChasingEnemy : public Enemy {
public:
    // Never read in play.
    bool isFindPlayer = false;  ///< It has been hit.

    virtual void BeAttack(int damage);
    /// Dies whatever its health, and only once.
    void Die();

    static void describe(Description<ChasingEnemy>& d);

protected:
    void beginChase(float tickSeconds);
    /// Gives up on a hero who has flown away.
    void BeDestory();
    void turnBarToCamera() const;
    static void aimAtHero(const projectileActor& gun);

private:
    virtual void tick() = 0;
    /// What its death looks like.
    virtual void fall() = 0;
    virtual void showHealth() const;

    Routine chase(float tickSeconds);
    void takeHit(int damage);

    bool isFire = false;  ///< The chase has begun.
    bool dead_ = false;
};
