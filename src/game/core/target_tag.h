#pragma once

#include "game/core/kinds.h"
#include "game/prelude.h"

namespace Modularity {

/// Marks something that a hero can lock on to or pick up. A prop that is swung or thrown hurts what it enters.
class ArticalTag : public Component {
public:
    EnemyType enemyType = EnemyType::普通敌人;
    Vec3 PosUIOff{0};    ///< From its position to where it is aimed at.
    bool isNPC = false;  ///< A passer-by.
    int helth = 0;       ///< A copy of its owner's health; 1 from each enabling until the owner writes it.

    bool isGrabable = false;
    ArticlesType articalType = ArticlesType::电线杆;
    Vec3 catchPosOff{0};     ///< Its position in the brute's hand ...
    Vec3 catchRotateOff{0};  ///< ... and its angles there.
    bool isFit = false;      ///< It is being used as a weapon.

    // Never read in play.
    Vec3 catchScaleOff{1};
    int idamage = 30;

    /// Settles it into the hand over the next second.
    void InitPos() { start(SwichPos()); }

    static void describe(Description<ArticalTag>& d);

private:
    void onEnable() override { helth = 1; }
    void onTriggerEnter(Collider& other) override;
    Routine SwichPos();
};

}  // namespace Modularity

using Modularity::ArticalTag;
