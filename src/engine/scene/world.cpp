/*
 * Carries objects and components from creation to removal. Objects are made detached, and enter()
 * puts them among the roots and into the name and tag indexes. The first run of a component also
 * puts it on the phase lists that runPhase() walks. Removal takes separate passes: deactivate, say
 * farewell, sweep the scheduler, free. Game code runs in the middle of these loops, so lists are
 * walked by index, swapped out before use, or hold references that are checked again.
 */
#include "engine/scene/world.h"

#include "engine/base/services.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// The call of each phase, in the order of Component::Call.
constexpr std::array<void (Component::*)(), Component::kPhaseCount> kPhaseCalls{
    &Component::onFrame, &Component::onLateFrame, &Component::onPhysicsStep, &Component::onInterfacePass};

/// A farewell may make or remove further objects, whose own farewells are then owed; this bounds the chain.
constexpr int kMostFarewellRounds = 16;

SceneObject* firstActive(const std::map<std::uint64_t, SceneObject*>& group) {
    for (const auto& [serial, object] : group) {
        if (object->active()) return object;
    }
    return nullptr;
}

}  // namespace

void World::Index::add(const std::string& key, SceneObject& object) {
    if (!key.empty()) groups_[key].emplace(object.serial(), &object);
}

void World::Index::remove(const std::string& key, const SceneObject& object) {
    const auto found = groups_.find(key);
    if (found == groups_.end()) return;
    found->second.erase(object.serial());
    if (found->second.empty()) groups_.erase(found);
}

// The reference points into the index, or at one shared empty group for an unknown key. It ends
// when the last object of the group is removed.
const World::Index::Group& World::Index::group(std::string_view key) const {
    static const Group kNone;
    const auto found = groups_.find(std::string(key));
    return found == groups_.end() ? kNone : found->second;
}

SceneObject* World::firstActiveNamed(std::string_view name) const {
    return firstActive(byName_.group(name));
}

SceneObject* World::firstActiveTagged(std::string_view tag) const {
    return firstActive(byTag_.group(tag));
}

List<Ref<SceneObject>> World::allActiveTagged(std::string_view tag) const {
    List<Ref<SceneObject>> found;
    for (const auto& [serial, object] : byTag_.group(tag)) {
        if (object->active()) found.push_back(object);
    }
    return found;
}

SceneObject& World::makeDetached(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));  // The constructor is private.
    SceneObject& object = *owned;
    objects_.emplace(&object, std::move(owned));
    object.serial_ = nextSerial_++;
    link(object, parent);
    return object;
}

// Only a top-level object that is already in the scene becomes a root, so enter() has to call
// admit() first. A template without a parent is held by objects_ alone.
void World::link(SceneObject& object, SceneObject* parent) {
    object.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&object);
    } else if (object.inScene_) {
        roots_.emplace(object.serial_, &object);
    }
    object.markMoved();
}

void World::unlink(SceneObject& object) {
    if (object.parent_) {
        std::erase(object.parent_->children_, &object);
    } else {
        roots_.erase(object.serial_);
    }
}

void World::admit(SceneObject& object) {
    object.inScene_ = true;
    ++sceneObjects_;
    byName_.add(object.name_, object);
    byTag_.add(object.tag_, object);
    for (SceneObject* child : object.children_) admit(*child);
}

// All trees are admitted, linked and switched before catchUp() runs for any of them, so whatever
// that sets off finds the whole batch in place.
void World::enter(const std::vector<SceneObject*>& trees, SceneObject* parent) {
    std::vector<Component*> affected;
    for (SceneObject* tree : trees) {
        if (!parent || parent->inScene_) admit(*tree);
        link(*tree, parent);
        tree->setActiveBelow(!parent || parent->active_, affected);
    }
    SceneObject::catchUp(affected, true);
}

void World::release(SceneObject& root) {
    unlink(root);
    destroy(root);
}

void World::destroy(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.children_, {})) destroy(*child);
    if (object.inScene_) {
        --sceneObjects_;
        byName_.remove(object.name_, object);
        byTag_.remove(object.tag_, object);
    }
    objects_.erase(&object);
}

void World::joinPhases(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (component.phasePlaces_[phase] >= 0 || !component.uses(static_cast<Component::Call>(phase))) continue;
        component.phasePlaces_[phase] = static_cast<int>(phases_[phase].size());
        phases_[phase].push_back(&component);
    }
}

// The slot is only emptied: erasing it would shift the places that later components remember, and
// runPhase() may be walking the list. It closes the gaps afterwards.
void World::leavePhases(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        const int place = std::exchange(component.phasePlaces_[phase], -1);
        if (place >= 0) phases_[phase][place] = nullptr;
    }
}

// hasRun_ is set before the call, so a component listed twice runs once. Entries that are gone or
// not live are dropped with the rest.
void World::runFirstRuns() {
    // First runs may add to the list.
    for (std::size_t i = 0; i < awaitingFirstRun_.size(); ++i) {
        Component* component = awaitingFirstRun_[i].orNull();
        if (!component || !component->live_ || component->hasRun_) continue;
        component->hasRun_ = true;
        joinPhases(*component);
        guarded(*component, [&] { component->onFirstRun(); });
    }
    awaitingFirstRun_.clear();
}

void World::runPhase(Component::Call call) {
    runFirstRuns();
    const int phase = static_cast<int>(call);
    std::vector<Component*>& members = phases_[phase];
    // The count is taken beforehand, so what joins during the calls waits for the next run of this
    // phase.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* member = members[i]) guarded(*member, [&] { (member->*kPhaseCalls[phase])(); });
    }

    // Closes the gaps and renumbers. With A, an empty slot, B and C, where B no longer uses the
    // call, A keeps place 0, B gets -1, C moves from 3 to 1 and the size becomes 2.
    int kept = 0;
    for (Component* member : members) {
        if (!member) continue;
        member->phasePlaces_[phase] = member->uses(call) ? kept : -1;
        if (member->uses(call)) members[kept++] = member;
    }
    members.resize(kept);
}

// destroyed_ is set first, so a component reached twice gets one farewell. One that was never
// created gets no onDestroy().
void World::sayFarewell(Component& component) {
    if (std::exchange(component.destroyed_, true)) return;
    component.catchUp();
    if (component.created_) guarded(component, [&] { component.onDestroy(); });
}

// Each pass checks the references afresh. If a parent and its child are both listed, releasing the
// parent frees the child, whose own turn is then skipped.
void World::dismiss(const std::vector<Ref<SceneObject>>& trees) {
    std::vector<Component*> affected;
    for (const Ref<SceneObject>& tree : trees) {
        if (!tree) continue;
        tree->leaving_ = true;
        tree->setActiveBelow(false, affected);
    }
    SceneObject::catchUp(affected, false);

    for (const Ref<SceneObject>& tree : trees) {
        if (!tree) continue;
        for (Component* component : tree->componentsBelow(SceneObject::Search::All)) sayFarewell(*component);
    }

    service<Scheduler>().sweep();
    for (const Ref<SceneObject>& tree : trees) {
        if (tree) release(*tree);
    }
}

void World::dismiss(Component& component) {
    sayFarewell(component);
    component.stopRoutines();
    service<Scheduler>().sweep();
    auto& owners = component.object_->components_;
    const auto place = std::ranges::find(owners, &component, &std::unique_ptr<Component>::get);
    // Keeps the component alive until the list is whole again; it is freed when this function
    // returns.
    const std::unique_ptr<Component> last = std::move(*place);
    owners.erase(place);
}

void World::finishRemovals() {
    service<Scheduler>().sweep();
    for (int round = 0; round < kMostFarewellRounds; ++round) {
        // The list is swapped for an empty one, so removals asked for meanwhile wait for a later
        // round. What is still queued after the last round stays for the next call.
        for (const Ref<Component>& component : std::exchange(componentsToRemove_, {})) {
            if (component) dismiss(*component);
        }
        if (objectsToRemove_.empty()) return;
        dismiss(std::exchange(objectsToRemove_, {}));
    }
}

void World::endScene(Ending ending) {
    for (int round = 0; round < kMostFarewellRounds; ++round) {
        // Copied out of roots_, which dismiss() changes. Farewells can add new roots, so this
        // repeats until none has to go or the rounds run out.
        std::vector<Ref<SceneObject>> leaving;
        for (const auto& [serial, root] : roots_) {
            if (ending == Ending::Quit || !root->keptAcrossScenes_) leaving.push_back(root);
        }
        if (leaving.empty()) break;
        dismiss(leaving);
    }
    // Templates go too, while the systems that their components know of are still there.
    while (ending == Ending::Quit && !objects_.empty()) release(objects_.begin()->second->root());
}

}  // namespace engine
