/*
 * Keeps an object's name, activity, children and components in step with each other and with
 * World's indexes. Activity flows down the tree: a change of visibility or parent first settles
 * active_ for everything below and gathers the components of the objects that changed, and only
 * then lets those components catch up, so their calls find the flags already settled. Removal is
 * only queued here, for World to carry out. An object outside the scene is a template: it is in no
 * index, is never active, and cannot be removed or given another parent.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include "engine/base/names.h"
#include "engine/base/services.h"
#include "engine/content/type_info.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // One at a time, so that a component's destructor finds its object whole.
    while (!components_.empty()) {
        // Taken out of the list first and destroyed at the end of the pass, so its destructor no
        // longer finds itself there. Components go in the reverse order of attaching.
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
}

void SceneObject::setName(std::string name) {
    World::Index& index = service<World>().byName_;
    // The index is keyed by name, so the entry has to go while the old name is still known.
    // Templates have no entry to move.
    if (inScene_) index.remove(name_, *this);
    name_ = std::move(name);
    if (inScene_) index.add(name_, *this);
}

void SceneObject::setTag(std::string tag) {
    World::Index& index = service<World>().byTag_;
    if (inScene_) index.remove(tag_, *this);
    tag_ = std::move(tag);
    if (inScene_) index.add(tag_, *this);
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) fault(fmt::format("there is no layer {}", layer));
    // The layer counts as part of an object's place for components that listen to onMoved, so a
    // real change is reported the same way.
    if (std::exchange(layer_, layer) != layer) markMoved();
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::setShown(bool shown) {
    if (std::exchange(shown_, shown) != shown) updateActivity();
}

void SceneObject::updateActivity() {
    std::vector<Component*> affected;
    // A top-level object has no parent to ask, so being in the scene stands in for an active
    // parent. This is what keeps templates inactive.
    setActiveBelow(parent_ ? parent_->active_ : inScene_, affected);
    // Each affected object changed in the same direction as this one, so active_ tells which way
    // for all of them.
    catchUp(affected, active_);
}

void SceneObject::setActiveBelow(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && shown_ && !leaving_;
    // Children depend on what is above only through this flag, so an unchanged flag ends the walk.
    // When a parent is hidden, a child that was already hidden stays as it was and its components
    // are not told again.
    if (active == active_) return;
    active_ = active;
    if (!active) ++deactivations_;
    for (const auto& component : components_) affected.push_back(component.get());
    for (SceneObject* child : children_) child->setActiveBelow(active, affected);
}

void SceneObject::catchUp(const std::vector<Component*>& affected, bool activating) {
    // Game components use the engine's from their first call to their last, so those come first and go last.
    for (const bool engineTurn : {activating, !activating}) {
        for (Component* component : affected) {
            if (component->type().belongsToEngine == engineTurn) component->catchUp();
        }
    }
}

void SceneObject::remove() {
    if (!inScene_) fault(fmt::format("\"{}\" is a template and cannot be removed", path()));
    service<World>().objectsToRemove_.push_back(*this);
}

void SceneObject::removeAfter(float seconds) {
    if (seconds <= 0) return remove();
    // The job belongs to this object, so it is dropped if the object is gone by then. Hiding the
    // object does not cancel it, since only routines are tied to deactivations.
    service<Scheduler>().callLater(*this, seconds, 0, [this] { remove(); });
}

SceneObject& SceneObject::root() {
    return parent_ ? parent_->root() : *this;
}

void SceneObject::setParent(Ref<SceneObject> parent, Keep keep) {
    if (parent.orNull() == parent_) return;
    if (!inScene_ || (parent && !parent->inScene_)) fault("a template cannot change or become a parent");
    // isWithin is true for the object itself too, so this also refuses an object as its own
    // parent. A loop would make every walk up the tree endless.
    if (parent && parent->isWithin(*this)) fault(fmt::format("\"{}\" cannot go below itself", path()));

    // Read before unlinking, because the world place is worked out through the parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    World& world = service<World>();
    world.unlink(*this);
    world.link(*this, parent.orNull());
    if (keep == Keep::WorldPlace) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        setWorldScale(oldScale);
    }
    updateActivity();
}

int SceneObject::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

SceneObject& SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) fault(fmt::format("\"{}\" has no child {}", path(), index));
    return *children_[index];
}

SceneObject& SceneObject::child(std::string_view childPath) const {
    const Ref<SceneObject> found = findChild(childPath);
    if (!found) fault(fmt::format("\"{}\" has no child \"{}\"", path(), childPath));
    return *found;
}

Ref<SceneObject> SceneObject::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of that name is followed: "A/B" comes back empty if the first "A" has
    // no "B", even when a second "A" has one.
    const auto found = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
    if (found == children_.end()) return {};
    return slash == std::string_view::npos ? *found : (*found)->findChild(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::findDescendant(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (const Ref<SceneObject> found = child->findDescendant(name)) return found;
    }
    return {};
}

List<Ref<SceneObject>> SceneObject::children() const {
    return List<Ref<SceneObject>>(children_.begin(), children_.end());
}

Component& SceneObject::attach(const TypeInfo& type, bool enabled) {
    if (!type.create) fault(type.name + " is only a base for other components");
    // The object owns the component through a unique_ptr, so this reference stays good when the
    // list grows.
    Component& component = *components_.emplace_back(type.create());
    component.object_ = this;
    component.type_ = &type;
    component.enabled_ = enabled;
    return component;
}

Component& SceneObject::add(const TypeInfo& type) {
    Component& component = attach(type, true);
    component.catchUp();
    return component;
}

std::vector<Component*> SceneObject::componentsBelow(Search search) const {
    std::vector<Component*> found;
    collectComponents(search, found);
    return found;
}

void SceneObject::collectComponents(Search search, std::vector<Component*>& into) const {
    for (const auto& component : components_) into.push_back(component.get());
    for (const SceneObject* child : children_) {
        if (search == Search::All || child->shown_) child->collectComponents(search, into);
    }
}

void SceneObject::send(std::string_view message, const Value& value) {
    if (!active_) return;
    // An operation may add components, which can move the list's storage, so this goes by index.
    // The count is fixed beforehand, so newcomers do not hear this message.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& receiver = *components_[i];
        if (const Operation* operation = receiver.type().findOperation(message)) {
            guarded(receiver, [&] { operation->call(receiver, value); });
        }
    }
}

void SceneObject::missingComponentFault(const std::type_info& type) const {
    fault(fmt::format("\"{}\" has no {}", path(), nameOf(type)));
}

}  // namespace engine
