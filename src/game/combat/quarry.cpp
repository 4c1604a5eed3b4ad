#include "game/combat/quarry.h"

#include "game/core/game_manager.h"

namespace quarry {
namespace {

List<Ref<SceneObject>> within(List<Ref<SceneObject>> objects, const Vec3& center, float reach) {
    std::erase_if(objects, [&](Ref<SceneObject> one) { return !one || distance(one->position(), center) >= reach; });
    return objects;
}

}  // namespace

Ref<SceneObject> firstCityUnit(const Vec3& center, float reach) {
    const List<Ref<SceneObject>> units = seizeCityUnits(center, reach);
    return units.empty() ? nullptr : units.front();
}

List<Ref<SceneObject>> droneCandidates() {
    return findAllTagged("Enemy");
}

List<Ref<SceneObject>> seizeCityUnits(const Vec3& center, float reach) {
    return within(findAllTagged("Enemy"), center, reach);
}

List<Ref<SceneObject>> seizeVirudZombies(const Vec3& center, float reach) {
    return within(findAllTagged("Enemy"), center, reach);
}

Ref<SceneObject> oldestSurvivalZombie() {
    return GameManager::Instance().GetEnemy();
}

Ref<SceneObject> oldestVirudZombie() {
    return GameManager::Instance().GetEnemy();
}

}  // namespace quarry
