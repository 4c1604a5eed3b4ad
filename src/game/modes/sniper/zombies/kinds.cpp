#include "game/modes/sniper/zombies/kinds.h"

#include "engine/tween/tween.h"

namespace GunsModeSpace {
namespace {

constexpr float kRowAway = 200;  ///< Pixels to the right.
constexpr float kSlideTime = 0.1f;

/// Ends the slide before, or a row on its way out would hide itself under a newcomer.
Tween slide(SceneObject& row, float x) {
    tween::stopAll(row);
    return tween::moveLocal(row, tween::Axis::X, x, kSlideTime);
}

}  // namespace

void SpecialKind::countIn() const {
    if ((GunLvCtrl::Instance().*count)++ > 0) return;
    hudRow().show();
    slide(hudRow(), 0);
}

void SpecialKind::countOut() const {
    GunLvCtrl& level = GunLvCtrl::Instance();
    if (--(level.*count) > 0) return;
    slide(hudRow(), kRowAway).then(level, [row = Ref(hudRow())] { row->hide(); });
}

const SpecialKind* specialKindOf(const EnemyCtrl& zombie) {
    for (const SpecialKind& kind : kSpecialKinds) {
        if (zombie.*kind.flag) return &kind;
    }
    return nullptr;
}

}  // namespace GunsModeSpace
