#pragma once

#include "game/modes/sniper/skills/skill.h"

namespace GunsModeSpace {

/// The explosive shell, which takes the place of a bullet and bursts at the aim point.
class BaoLieJian : public InitiativeSkill {
public:
    struct BaoLieJianStruck {
        int damage = 0;
        float boomRadius = 0;
        bool isFire = false;  ///< It sets alight what it hits.
        int fire = 0;         ///< Damage for each second of that.
        float CD = 0;         ///< Seconds.
        static void describe(Description<BaoLieJianStruck>& d);
    };

    List<BaoLieJianStruck> baoLieJianStruck;
    Ref<SceneObject> baoLieDan;  ///< Template of the blast.

    const BaoLieJianStruck& row() const { return baoLieJianStruck[Level]; }
    void OnBaoLieJianShoot();

    static void describe(Description<BaoLieJian>& d);

private:
    void onFirstRun() override;
};

/// The shell's blast, and the burning of those whom it caught.
class BaoLieDanDamage : public Component {
public:
    float radius = 0;
    int damage = 0;
    bool isFire = false;
    int fireDamage = 0;       ///< For each second.
    int fireKeepTime = 0;     ///< Seconds. The blast's object has to last longer.
    Ref<SceneObject> fireFx;  ///< Template of the flames.

    void Init(float blastRadius, int blastDamage, bool burns, int burnDamage);

    static void describe(Description<BaoLieDanDamage>& d);

private:
    void onFirstRun() override;
    Routine burn();

    List<Ref<SceneObject>> damageList;
    int _fireKeepTime = 0;  ///< Seconds left.
};

}  // namespace GunsModeSpace
