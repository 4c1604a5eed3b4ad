/*
 * Keeps a first-in, first-out queue of clones for each kind and refills an empty one from the
 * configured template.
 */
#include "game/core/object_pool.h"

#include "game/core/game_manager.h"

namespace BaseMonoManager {

constexpr int kRefillCount = 10;

Ref<SceneObject> GameObjectPool::GetGameObjectInPool(PoolGameType type) {
    // Indexing creates the queue even when no template exists, and that entry is what lets a
    // returned object of this kind be stocked later. The reference stays valid during the refill,
    // as a std::map does not move its elements.
    auto& stock = _gamePools[type];
    if (stock.empty()) AddPoolGameObject(type);
    if (stock.empty()) return {};
    const Ref<SceneObject> oldest = stock.front();
    stock.pop_front();
    return oldest;
}

void GameObjectPool::AddPoolGameObject(PoolGameType type, SceneObject& returned) {
    if (_gamePools.contains(type)) _gamePools[type].push_back(returned);
    returned.hide();
}

void GameObjectPool::AddPoolGameObject(PoolGameType type) {
    for (int i = 0; i < kRefillCount; ++i) {
        if (const Ref<SceneObject> original = GetGameObjectInManager(type)) {
            AddPoolGameObject(type, clone(*original, object()));
        } else {
            logWarning("对象[{}]为空", nameOf(type));
        }
    }
}

Ref<SceneObject> GameObjectPool::GetGameObjectInManager(PoolGameType type) {
    for (const auto& entry : vars().gameObjectPoolRes) {
        if (entry.poolGameType == type) return entry.goPool;
    }
    return {};
}

}  // namespace BaseMonoManager
