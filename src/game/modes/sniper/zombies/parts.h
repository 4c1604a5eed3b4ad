#pragma once

// The head box, and what receives the attack animations' events on a zombie's model, which is a child of the zombie.

#include "game/prelude.h"

namespace GunsModeSpace {

/// A zombie's head, where a hit counts double.
class HeadBeAtk : public Component {
public:
    Ref<SceneObject> jiangshi;  ///< The zombie.

    void BeAttack(int damage);
    void BeJiangZhi();

    static void describe(Description<HeadBeAtk>& d);
};

/// A boss's blows.
class BoosCallBack : public Component {
public:
    enum Blow { kSweep, kPunch, kSlam };

    // Never read in play.
    int i = 0;

    void BoosAtkSkill(int skillType);
    void AtkEnd() {}

    static void describe(Description<BoosCallBack>& d);
};

/// A crawler's hold on the protected character, and its bite.
class CrowCallBack : public Component {
public:
    int ATKDAMGE = 0;

    void CrochAtk();

    static void describe(Description<CrowCallBack>& d);

private:
    void onFrame() override;
    bool isAfterJane() const;

    Vec3 oldPos{0};  ///< Where it first took hold.
};

/// An exploder's blast.
class JingYingCallBack : public Component {
public:
    int DAMAGE = 2;

    void JingYingZiBao();

    static void describe(Description<JingYingCallBack>& d);
};

/// A ranged zombie's spit, and the mark that it puts on others. Both are only for show.
class FarEnemyCtrl : public Component {
public:
    Ref<SceneObject> bullect;     ///< Template of the spit.
    Ref<SceneObject> bullectPos;  ///< Where that starts.
    Ref<SceneObject> buff;        ///< Template of the mark.

    void JingYingZiBao();
    void OnBuff();

    static void describe(Description<FarEnemyCtrl>& d);
};

}  // namespace GunsModeSpace
