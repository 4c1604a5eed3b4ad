#pragma once

#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace BaseMonoManager {

/// The base of a component of which one exists at a time, and which any code reaches through `Instance`.
/// A subclass that keeps or extends onCreate lasts for the whole run; one that replaces it lives for one scene.
template <class T>
class BaseMonoManger : public Component {
public:
    /// The live one, else the first in the scene, else a new one on an object named after the class.
    static T& Instance() {
        if (const Ref<T> existing = Existing()) return *existing;
        return *(service<Holder>()._instance = createObject(typeOf<T>().name).template add<T>());
    }
    /// The live one, else the first in the scene, else nothing: never a new one. For code that may run while its
    /// scene is taken down, where a new one would begin its work in a scene that is ending.
    static Ref<T> Existing() {
        Ref<T>& instance = service<Holder>()._instance;
        if (!instance) instance = findInScene<T>();
        return instance;
    }

protected:
    void onCreate() override {
        object().keepAcrossScenes();
        Ref<T>& instance = service<Holder>()._instance;
        if (!instance) instance = static_cast<T*>(this);
        if (!isInstance()) object().remove();
    }

    bool isInstance() const { return service<Holder>()._instance.orNull() == this; }

private:
    struct Holder {
        Ref<T> _instance;
    };
};

}  // namespace BaseMonoManager

using BaseMonoManager::BaseMonoManger;

namespace Modularity {

template <class T>
using BaseManager = BaseMonoManger<T>;

}
