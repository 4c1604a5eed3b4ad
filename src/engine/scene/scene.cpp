/*
 * Makes objects, copies whole trees and searches the scene. A new or copied tree is built
 * detached, given its place, and only then entered into World under its parent. Copying takes two
 * passes: the first duplicates objects, components and settings and notes each original beside its
 * copy, and the second turns references between originals into references between copies. Searches
 * either ask World for active objects or walk its roots.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace engine {

/// Makes one detached copy of a tree from the descriptions of its components.
class Cloner {
public:
    SceneObject& copy(const SceneObject& original) {
        SceneObject& root = copyTree(original, nullptr);
        root.name_ += "(Clone)";
        std::ranges::sort(copies_);
        // A reference into the original tree finds its pair and is turned to the copy; one that
        // leads outside finds none and stays. This waits for the whole tree, since a component may
        // refer to a child copied after it.
        const RefVisitor redirect = [this](AnyRef& ref) {
            const auto found = std::ranges::lower_bound(copies_, ref.entity(), {}, &Copy::first);
            if (found != copies_.end() && found->first == ref.entity()) ref = found->second;
        };
        for (const Place& setting : settings_) setting.type->visitRefs(setting.value, redirect);
        return root;
    }

private:
    using Copy = std::pair<const Entity*, Entity*>;

    SceneObject& copyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject& object = service<World>().makeDetached(original.name_, parent);
        copies_.emplace_back(&original, &object);
        object.tag_ = original.tag_;
        object.layer_ = original.layer_;
        object.shown_ = original.shown_;
        object.localPosition_ = original.localPosition_;
        object.localRotation_ = original.localRotation_;
        object.localScale_ = original.localScale_;
        for (const auto& component : original.components_) copyComponent(*component, object);
        for (const SceneObject* child : original.children_) copyTree(*child, &object);
        return object;
    }

    void copyComponent(Component& original, SceneObject& onto) {
        // Attached without catchUp, so none of its calls can come before its settings are in.
        Component& component = onto.attach(original.type(), original.enabled());
        copies_.emplace_back(&original, &component);
        for (const Field& field : original.type().fields) {
            if (!field.isSetting) continue;
            const Place& setting = settings_.emplace_back(field.in(&component));
            field.type->copy(setting.value, field.locate(&original));
        }
    }

    std::vector<Copy> copies_;
    std::vector<Place> settings_;
};

namespace {

SceneObject& entered(SceneObject& tree, Ref<SceneObject> parent) {
    service<World>().enter({&tree}, parent.orNull());
    return tree;
}

}  // namespace

SceneObject& createObject(std::string name, Ref<SceneObject> parent) {
    return entered(service<World>().makeDetached(std::move(name), nullptr), parent);
}

SceneObject& clone(const SceneObject& original, Ref<SceneObject> parent) {
    return entered(Cloner().copy(original), parent);
}

SceneObject& clone(const SceneObject& original, const Vec3& position, const Quat& rotation, Ref<SceneObject> parent) {
    SceneObject& copy = Cloner().copy(original);
    // The copy has no parent yet, so the world place is made local here. Below an unturned,
    // unscaled parent at (10, 0, 0), position (12, 0, 0) becomes (2, 0, 0).
    copy.setLocalPosition(parent ? parent->toLocal(position) : position);
    copy.setLocalRotation(parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
    return entered(copy, parent);
}

Ref<SceneObject> findNamed(std::string_view name) {
    // "Canvas/Panel" looks up "Canvas" and then its child "Panel". Only the first active "Canvas"
    // is tried. Without a slash, substr takes the whole name.
    const std::size_t slash = name.find('/');
    const Ref<SceneObject> first = service<World>().firstActiveNamed(name.substr(0, slash));
    return first && slash != std::string_view::npos ? first->findChild(name.substr(slash + 1)) : first;
}

Ref<SceneObject> findTagged(std::string_view tag) {
    return service<World>().firstActiveTagged(tag);
}

List<Ref<SceneObject>> findAllTagged(std::string_view tag) {
    return service<World>().allActiveTagged(tag);
}

std::vector<Component*> componentsInScene(SceneObject::Search search) {
    std::vector<Component*> found;
    for (const auto& [serial, root] : service<World>().roots()) {
        // componentsBelow tests the children but not the object it starts from, so the root is
        // tested here.
        if (search == SceneObject::Search::Shown && !root->active()) continue;
        const std::vector<Component*> below = root->componentsBelow(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace engine
