#pragma once

// What a component's source file works with: making, finding and describing things, time, chance and the log.

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/description.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A new empty object in the scene.
SceneObject& createObject(std::string name, Ref<SceneObject> parent = {});

// A copy of any object or template, named like it plus "(Clone)". If the copy is active, its components are created
// and enabled before this returns and first run later, so the caller can still set their fields. References into
// the copied tree follow the copy. Without a place of its own the copy takes the original's local one.
SceneObject& clone(const SceneObject& original, Ref<SceneObject> parent = {});
SceneObject& clone(const SceneObject& original, const Vec3& position, const Quat& rotation = kNoRotation,
                   Ref<SceneObject> parent = {});

// These see active objects only, in order of creation.
Ref<SceneObject> findNamed(std::string_view name);  ///< May go on with a child path: "Canvas/Panel".
Ref<SceneObject> findTagged(std::string_view tag);
List<Ref<SceneObject>> findAllTagged(std::string_view tag);

/// Every component in the scene, in the order of the tree. This is a walk: keep it out of per-frame code.
std::vector<Component*> componentsInScene(SceneObject::Search search = SceneObject::Search::Shown);

template <class T>
List<Ref<T>> findAllInScene(SceneObject::Search search = SceneObject::Search::Shown) {
    List<Ref<T>> found;
    for (Component* component : componentsInScene(search)) {
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> findInScene(SceneObject::Search search = SceneObject::Search::Shown) {
    const List<Ref<T>> found = findAllInScene<T>(search);
    return found.empty() ? Ref<T>() : found.front();
}

}  // namespace engine
