/*
 * Keeps a list of zombies in the scope while armed, puts a HUD mark on each, and damages them all
 * on the shot. The list is refreshed every frame, and the marks are placed after it because they
 * follow its order. openDuoChongBaoTou is separate from the rifle's isDuoChongBaoTou: the first
 * runs the marking, the second makes the shot call OnDuoChongShot.
 */
#include "game/modes/sniper/skills/multi_headshot.h"

#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/zombies/zombie.h"
#include "game/util/screen_markers.h"

namespace GunsModeSpace {
namespace {

constexpr int kHeadshotDamage = 200;

bool isInScope(const Ref<SceneObject>& zombie) {
    return zombie && zombie->get<EnemyCtrl>().isInLens;
}

}  // namespace

void DuoChongBaoTou::DuoChongBaoTouStruck::describe(Description<DuoChongBaoTouStruck>& d) {
    SETTINGS(d, enemyCount, CD);
}

void DuoChongBaoTou::describe(Description<DuoChongBaoTou>& d) {
    d.extends<InitiativeSkill>();
    SETTINGS(d, duoChongBaoTouStrucks, _enemyListUI);
    STATE(d, openDuoChongBaoTou, _enemyList);
    OPERATIONS(d, OnDuoChongBaoTou, OnDuoChongShot);
    d.expects(kRowForEveryLevel, [](const DuoChongBaoTou& s) { return s.coversEveryLevel(s.duoChongBaoTouStrucks); });
    d.expects("a mark in _enemyListUI for each zombie that a row marks", [](const DuoChongBaoTou& s) {
        return std::ranges::all_of(s.duoChongBaoTouStrucks,
                                   [&](const auto& row) { return row.enemyCount <= s._enemyListUI.count(); });
    });
}

void DuoChongBaoTou::OnDuoChongBaoTou(bool armed) {
    openDuoChongBaoTou = armed;
    _enemyList.clear();
    // Chosen at once rather than in the next frame, so that a shot straight after arming has
    // targets.
    if (armed) chooseTargets();
    placeMarks();
}

void DuoChongBaoTou::onFrame() {
    if (!openDuoChongBaoTou) return;
    chooseTargets();
    placeMarks();
}

void DuoChongBaoTou::chooseTargets() {
    // Drops those that are gone or out of the scope first, which frees places while the rest keep
    // theirs. With an enemyCount of 3 and two left, one newcomer is added.
    std::erase_if(_enemyList, std::not_fn(isInScope));
    for (const Ref<SceneObject> zombie : GunLvCtrl::Instance()._enemyList) {
        if (_enemyList.count() >= row().enemyCount) return;
        if (isInScope(zombie) && !_enemyList.contains(zombie)) _enemyList.push_back(zombie);
    }
}

void DuoChongBaoTou::placeMarks() {
    for (int i = 0; i < _enemyListUI.count(); ++i) {
        SceneObject& mark = *_enemyListUI[i];
        mark.setShown(i < _enemyList.count());
        // Only a shown mark has an entry at the same index, so a hidden one must not read
        // _enemyList[i].
        if (mark.shown()) mark.setLocalPosition({Position3DTo2D::RepositionNew(_enemyList[i]->position() + kUp, 0), 0});
    }
}

void DuoChongBaoTou::OnDuoChongShot() {
    for (const Ref<SceneObject>& zombie : _enemyList) {
        if (zombie) zombie->send("BeAttack", kHeadshotDamage);
    }
    // Comes after the loop, since disarming clears the list.
    OnDuoChongBaoTou(false);
}

}  // namespace GunsModeSpace
