#pragma once

#include "game/modes/sniper/skills/skill.h"

namespace GunsModeSpace {

/// The lure, which takes the place of a bullet and leaves a device at the aim point.
class YinUpiQi : public InitiativeSkill {
public:
    struct YinUpiQiStruck {
        float yinDapArea = 0;  ///< The radius within which it draws zombies.
        float yinDapTime = 0;  ///< Seconds until it explodes.
        float atkArea = 0;     ///< The radius of that blast.
        float atkDamage = 0;
        float CD = 0;  ///< Seconds.
        static void describe(Description<YinUpiQiStruck>& d);
    };

    List<YinUpiQiStruck> yinUpiQiStrucks;
    Ref<SceneObject> yinYouQi;  ///< Template of the device.

    const YinUpiQiStruck& row() const { return yinUpiQiStrucks[Level]; }
    void OnBaoLieJianShoot();

    static void describe(Description<YinUpiQi>& d);
};

/// The lure's device: it draws zombies off the protected character, and then blows up among them.
class YinYouQiBullect : public Component {
public:
    float yinYouTime = 3;  ///< Seconds until it explodes.
    float yinYouDis = 3;   ///< The radius within which it draws zombies.
    float atkArea = 0;     ///< The radius of its blast.
    float atkDamage = 0;   ///< At 0 it just switches off.

    void SetValue(float seconds, float lureRadius, float blastRadius, float blastDamage);

    static void describe(Description<YinYouQiBullect>& d);

private:
    void onFirstRun() override;
    Routine lure();
    bool canLure(SceneObject& zombie) const;
    void ExcitYinYou();

    List<Ref<SceneObject>> _enemyList;  ///< Those that it has drawn.
};

}  // namespace GunsModeSpace
