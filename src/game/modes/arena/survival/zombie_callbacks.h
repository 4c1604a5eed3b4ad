#pragma once

// Each of these sits on a zombie's model, where its animation events arrive. See also DieBoom.

#include "game/prelude.h"

/// The elite's self-blast, which takes the place of its body.
class JingYingCallBack : public Component {
public:
    void JingYingZiBao();

    static void describe(Description<JingYingCallBack>& d);
};

/// A roar that calls more zombies, however full the wave is.
class GrowalCallBack : public Component {
public:
    int enemyCount = 0;
    List<Ref<SceneObject>> paoXiaoInitEnemy;  ///< Where they may appear.
    Ref<SceneObject> _go;                     ///< Their template.

    void OnPaoXiao();

    static void describe(Description<GrowalCallBack>& d);
};

/// A ranged zombie's shot at the player, and the mark that it puts on a zombie of the sniper mode.
class FarEnemyCtrl : public Component {
public:
    Ref<SceneObject> bullect;     ///< The shot's template.
    Ref<SceneObject> bullectPos;  ///< The muzzle.
    Ref<SceneObject> buff;        ///< The mark's template.

    /// Shoots, despite its name.
    void JingYingZiBao();
    void OnBuff();

    static void describe(Description<FarEnemyCtrl>& d);
};
