#pragma once

#include <deque>
#include <map>

#include "game/prelude.h"

namespace BaseMonoManager {

/// A stock of hidden clones, by kind, made from the templates in the configuration.
class GameObjectPool : public Component {
public:
    enum class PoolGameType { NONE, Blood };

    /// The oldest clone in stock, still hidden; nothing for a kind without a template.
    Ref<SceneObject> GetGameObjectInPool(PoolGameType type);
    /// Hides the object, and stocks it if that kind has ever been asked for.
    void AddPoolGameObject(PoolGameType type, SceneObject& returned);

private:
    void AddPoolGameObject(PoolGameType type);
    static Ref<SceneObject> GetGameObjectInManager(PoolGameType type);

    std::map<PoolGameType, std::deque<Ref<SceneObject>>> _gamePools;
};

}  // namespace BaseMonoManager
