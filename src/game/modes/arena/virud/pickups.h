#pragma once

#include "game/core/kinds.h"
#include "game/modes/arena/pickup_idle.h"

namespace ZiroruVirudSpace {

/// The base of what a zombie drops: it waits until the player is near, and is then taken, once.
class GetBase : public Component {
public:
    using MovingType = PickupMotion;

    std::string ShowUI;                          ///< The tip that rises when it is taken.
    MovingType movingType = MovingType::ROTATE;  ///< Only a weapon moves by itself.
    Ref<SceneObject> takenEffect;                ///< A template that shows and sounds the taking, if any.

    /// Takes it now.
    void InitGetPanel();
    /// Applies its effect.
    virtual void GetPropIns() = 0;

    static void describe(Description<GetBase>& d);

protected:
    void onFirstRun() override { start(StartGet()); }

private:
    Routine StartGet();
};

/// A weapon, which replaces the player's own.
class WeaponBase : public GetBase {
public:
    WeaponsType weaponsType = WeaponsType::普通子弹;

    void GetPropIns() override;

    static void describe(Description<WeaponBase>& d);

private:
    void onFirstRun() override;
};

/// The base of the pickups that are not weapons.
class PropBase : public GetBase {
public:
    PropType propType = PropType::血包;

    void GetPropIns() override;

    static void describe(Description<PropBase>& d);
    /// No prop has settings of its own.
    template <class Prop>
    static void describe(Description<Prop>& d) {
        d.template extends<PropBase>();
    }

protected:
    virtual void takeEffect() = 0;
    /// Hides it now, and removes it later.
    void putAway();
    void fireBarrage(std::string_view childOfPlayer);
};

/// Full health.
class PropBlood : public PropBase {
public:
    void OnRecoverPlayerHpClick();

private:
    void takeEffect() override { OnRecoverPlayerHpClick(); }
};

/// Slow motion.
class PropBullectTime : public PropBase {
public:
    void OnBulletTime();

private:
    void takeEffect() override { OnBulletTime(); }
};

/// The shield.
class PropShelder : public PropBase {
public:
    void OnRecoverPlayerHpClick();

private:
    void takeEffect() override { OnRecoverPlayerHpClick(); }
};

/// Double speed.
class PropSpeed : public PropBase {
public:
    void OnSpeedPlayerSpeedClick();

private:
    void takeEffect() override { OnSpeedPlayerSpeedClick(); }
};

/// The ring barrage.
class PropSkill1 : public PropBase {
public:
    void OnRecoverPlayerHpClick() { fireBarrage("Skill_DanMu_01"); }

private:
    void takeEffect() override { OnRecoverPlayerHpClick(); }
};

/// The spiral barrage.
class PropSkill2 : public PropBase {
public:
    void OnRecoverPlayerHpClick() { fireBarrage("Skill_DanMu_02"); }

private:
    void takeEffect() override { OnRecoverPlayerHpClick(); }
};

/// A charge of the black hole or of the sentry gun, as its `propType` says.
class SuperWeapons : public PropBase {
public:
    void OnRecoverPlayerHpClick();

private:
    void takeEffect() override { OnRecoverPlayerHpClick(); }
};

/// A pickup that only shows its tip.
class PropGunsBlazing_1 : public PropBase {
public:
    void OnBulletTime();

private:
    void takeEffect() override { OnBulletTime(); }
};

/// Another that only shows its tip.
class PropGunsBlazing_2 : public PropBase {
public:
    void OnBulletTime();

private:
    void takeEffect() override { OnBulletTime(); }
};

}  // namespace ZiroruVirudSpace
