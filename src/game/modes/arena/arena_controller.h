#pragma once

#include "game/core/game_manager.h"
#include "game/modes/mode_controller.h"

/// The base of an arena's director. GameManager's `enemyList` is another name for its list of zombies.
template <class T>
class ArenaController : public ModeController<T> {
public:
    int life = 0;  ///< Not lives left: the player's deaths.

    void AddEnemy(Ref<SceneObject> go) { this->_enemyList.addOnce(go); }
    void RemoveEnemy(Ref<SceneObject> go) { this->_enemyList.remove(go); }

    static void describe(Description<ArenaController>& d) {
        d.template extends<ModeController<T>>();
        STATE(d, life);
    }

protected:
    /// For the first run.
    void openArena() {
        GameManager::Instance().enemyList.share(this->_enemyList);
        this->countPlayTime(1);
    }
};
