#pragma once

#include "game/prelude.h"

namespace GunsModeSpace {

/// A barrel that any bullet blows up, with the zombies round it. Its first child is its explosion.
class OilCtrl : public Component {
public:
    int damage = 200;
    float atkDisdance = 3;  ///< The blast's radius.

    void BeAttack(int);
    void BeJiangZhi() {}

    static void describe(Description<OilCtrl>& d);
};

}  // namespace GunsModeSpace
