#pragma once

#include "engine/content/asset.h"
#include "game/prelude.h"

namespace engine {
class Agent;
class Animator;
class Obstacle;
struct Sprite;
}  // namespace engine

namespace GunsModeSpace {

enum class EnemyType { NORMAL, JINGYING };

/// Every zombie of the sniper mode: it makes for the protected character and attacks her in the way of its kind.
class EnemyCtrl : public Component {
public:
    std::string enemyName;      ///< As the ticker calls it.
    Asset<Sprite> enemySprite;  ///< On its marker.
    int blood = 100;            ///< Health.
    int atkDamage = 0;
    float forwardDis = 2;        ///< It attacks from nearer than this.
    float walkDefcultSpeed = 2;  ///< Units per second, like the next two. Half of all zombies walk,
    float runDefcultSpeed = 4;   ///< the others run,
    float defcultSpeed = 4;      ///< and a boss keeps this.
    float farAtkTime = 0;        ///< Above 0, a ranged one attacks without an animation.
    float dis = 300;             ///< Pixels from the screen's centre within which its marker stays.

    List<Ref<SceneObject>> skin;     ///< One of these is shown.
    List<Ref<SceneObject>> equment;  ///< And one of the first two of these, if it wears any.
    int idelCount = 0;               ///< How many ways of standing its animator has.

    EnemyType enemyType = EnemyType::NORMAL;  ///< An elite resists a weak confusion.
    bool isCrow = false;                      ///< A crawler.
    bool isJianJiao = false;                  ///< A screamer.
    bool isFarAtkEnemy = false;               ///< Ranged.
    bool isTanKe = false;                     ///< A tank.
    bool isBoom = false;                      ///< An exploder.
    bool isBoos = false;                      ///< A boss, which always runs and is never staggered.
    bool isFinallyBoos = false;               ///< The final boss, which charges.
    bool isEqument = false;                   ///< Wears equipment.

    Ref<SceneObject> moveTarget;  ///< The protected character, or a lure.
    bool isInLens = false;        ///< It shows within the scope's circle.

    // Never read in play.
    int iBoos = 1;
    Asset<Sprite> coinSprite;
    bool isCtrlShow = false;
    bool isShow = false;
    int isShowAREA = 15;
    float bossSkillice = 3;

    void BeAttack(int damage);
    /// As BeAttack, without sound, ticker or gore.
    void BeAttackNoAudio(int damage);
    /// A short stagger.
    void BeJiangZhi();
    /// A daze.
    void DaiZhi(float seconds);
    /// Sets out for a new target at once.
    void pursue(SceneObject& target);

    static void describe(Description<EnemyCtrl>& d);

private:
    static constexpr float kAttackPeriod = 5;

    // zombie.cpp
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void createMarker();
    void announceArrival() const;
    void chooseLookAndGait();
    void SetAnimIdle();
    void XiFuUICtrl();
    bool sitOutDaze();

    // zombie_fight.cpp
    void fight();
    void walkTo(const Vec3& point);
    void standStill();
    bool closeIn();
    void creepCloser();
    void attack();
    void screamOrStrike();
    void spitOrBuff();
    void FinaleBoosCtrl();
    void charge();
    void awaitCharge();

    // zombie_damage.cpp
    void onParticleHit(SceneObject& emitter) override;
    int reward() const;
    void die(bool bursts);
    Routine JiangZhi();
    Routine HideFire();

    Ref<Agent> agent_;
    Ref<Obstacle> obstacle_;
    Ref<Animator> animator_;
    bool runs_ = false;

    Ref<SceneObject> xifuUI;  ///< Its marker.
    float defcultHP = 0;
    float _speed = 0;
    float _speedTurns = 1;      ///< Times its speed.
    bool attackPlayer = false;  ///< It has attacked, and not moved since.
    float moveTime = 0;         ///< Seconds of the rest between an attack and the next step.
    float attackTimer = 3;      ///< Seconds toward the next attack.
    int _jianjiaoDX = 0;        ///< A screamer's attacks since its last scream.
    bool isDaiZhi = false;      ///< Dazed,
    float daiZhiTime = 0;       ///< for this many more seconds.
    bool isJiangzhi = false;    ///< Staggered.
    bool isFiring = true;       ///< No burn is being timed.

    // The final boss's charge.
    Vec3 moveForward{0};    ///< Where it leads; zero between charges.
    float nextAtkTime = 0;  ///< Seconds until the next.
    float bompMaxTime = 0;  ///< Seconds that this one has lasted.
    bool isSkill = false;   ///< Charging, or resting after it.
};

}  // namespace GunsModeSpace
