// GunLvCtrl's waves, and its registry of the zombies that they bring.

#include "game/modes/sniper/hud/hud.h"
#include "game/modes/sniper/hud/marker.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/zombies/kinds.h"

namespace GunsModeSpace {
namespace {

constexpr int kNameLetters = 10;
constexpr float kCueRestart = 0.2f;
constexpr float kCueRest = 10;

}  // namespace

// Called while the level's spawning time lasts. A wave's time runs on even when the cap on normal
// zombies blocks a spawn. The gap timer then stays spent, so the next zombie comes in the first
// frame of the wave in which the count is below the cap.
void GunLvCtrl::BornEnemy() {
    const LevelConfig& level = levelConfig[lvID];
    if (level.enemyBornType != EnemyBornType::根据生成点依次生成) return;
    if (_enemyWavaTime <= 0) return restBetweenWaves(level);

    _enemyWavaTime -= frameTime();
    if (_enemyFrequence > 0) {
        _enemyFrequence -= frameTime();
    } else if (putongCount < level.normalMaxCount) {
        spawnNormal(level);
        spawnEliteIfDue(level);
    }
}

void GunLvCtrl::restBetweenWaves(const LevelConfig& level) {
    if (_enemyWavaFrequenceTime > 0) {
        _enemyWavaFrequenceTime -= frameTime();
        return;
    }
    // Both timers are refilled together, ready for the wave and the rest after it. This frame
    // spawns nothing.
    _enemyWavaTime = level.enemyWavaTime;
    _enemyWavaFrequenceTime = level.enemyWavaFrequenceTime;
    // Skips a point between waves: if the last spawn was at point 0 of 3, the turn stood at 1 and
    // the new wave begins at 2.
    ++_bornEnemyTransID;
}

void GunLvCtrl::spawnNormal(const LevelConfig& level) {
    // The flag is set again by InitLevel, so the message comes with a level's first zombie.
    if (std::exchange(isFirestAppearNormalEnemy, false)) hud().BroadCastMsg("Zombie", "is Appear", false);
    // Needed before the spawn, since the turn may have run past the end here, between waves or in
    // a level with more points.
    if (_bornEnemyTransID >= _bornEnemyTrans.count()) _bornEnemyTransID = 0;
    spawnOneOf(level.normalEnemy);
    _enemyFrequence = level.enemyFrequence;
    // Advances before spawnEliteIfDue runs, so an elite appears at the point after the normal
    // zombie's.
    ++_bornEnemyTransID;
    start(EnemyHole());
}

void GunLvCtrl::spawnEliteIfDue(const LevelConfig& level) {
    int specials = 0;
    for (const SpecialKind& kind : kSpecialKinds) specials += this->*kind.count;
    if (specials >= level.teGanMaxCount || level.eliteEnemy.empty()) return;
    // Reached only below the cap, so spawns made at the cap do not count. With eliteEnemyBorn at
    // 3, the counter goes 1, 2, and at 3 an elite comes and it returns to 0.
    if (++_eliteEnemyCountID < level.eliteEnemyBorn) return;
    spawnOneOf(level.eliteEnemy);
    _eliteEnemyCountID = 0;
}

void GunLvCtrl::spawnOneOf(const List<Ref<SceneObject>>& templates) const {
    // After a normal spawn at the last of 3 points the turn is 3, which is read here as point 0.
    const Ref<SceneObject> point = _bornEnemyTrans[_bornEnemyTransID < _bornEnemyTrans.count() ? _bornEnemyTransID : 0];
    spawnZombie(*randomEntry(templates), *point);
}

Routine GunLvCtrl::EnemyHole() {
    // Every normal spawn starts this routine, but one run at a time gets past here. The cue
    // therefore restarts at most once in about 10.2 seconds, however fast zombies come.
    if (std::exchange(isHole, true)) co_return;
    object().child(0).hide();
    co_await wait(kCueRestart);
    object().child(0).show();
    co_await wait(kCueRest);
    isHole = false;
}

std::string GunLvCtrl::drawName() const {
    std::string name(kMarkedPrefix);
    // Two letters already give 2^10 = 1024 names, so AddEnemy's redraw soon finds a free one.
    for (int i = 0; i < kNameLetters; ++i) name += _charList.at(randomInt(0, static_cast<int>(_charList.size())));
    return name;
}

void GunLvCtrl::AddEnemy(Ref<SceneObject> go) {
    // Naming a listed zombie again would leave its old name in _nameList and cut it off from its
    // marker, which is found by name.
    if (_enemyList.contains(go)) return;
    _enemyList.add(go);
    std::string name = drawName();
    while (_nameList.contains(name)) name = drawName();
    _nameList.push_back(name);
    go->setName(name);
}

void GunLvCtrl::RemoveEnemy(Ref<SceneObject> go) {
    // Relies on the zombie still bearing the name that AddEnemy gave it. The name becomes free for
    // reuse, and a second call finds neither name nor marker.
    if (_nameList.contains(go->name())) {
        _nameList.remove(go->name());
        if (const Ref<SceneObject> marker = zombieMarkers().findChild(markerNameOf(*go))) marker->remove();
    }
    _enemyList.remove(go);
}

List<Ref<SceneObject>> GunLvCtrl::enemiesWithin(float radius, const Vec3& point) const {
    List<Ref<SceneObject>> near;
    for (const Ref<SceneObject> zombie : _enemyList) {
        // An entry can be empty when its object has gone without RemoveEnemy. A zombie at exactly
        // `radius` is left out.
        if (zombie && distance(zombie->position(), point) < radius) near.push_back(zombie);
    }
    return near;
}

}  // namespace GunsModeSpace
