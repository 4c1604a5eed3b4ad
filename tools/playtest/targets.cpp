/*
 * Resolves script text against the live scene: a dotted path becomes a Place, a target text a list
 * of objects. findPlace splits the path, finds the component and lets follow walk the remaining
 * steps; findTargets gathers candidates and puts the active ones first. The two sides call each
 * other, since a Member's holder is itself a target, and a target may be a field that refers to
 * objects. An entry or component that the scene lacks now is thrown as Missing, while a field that
 * its type lacks goes to fault.
 */
#include "playtest/targets.h"

#include "engine/camera/camera.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using Search = SceneObject::Search;

std::vector<Component*> componentsOf(const TypeInfo& type, Search search) {
    std::vector<Component*> found = componentsInScene(search);
    std::erase_if(found, [&](const Component* component) { return !type.matches(*component); });
    return found;
}

// Gives one entry per component, in the same order, so an object with two matching components
// appears twice.
std::vector<SceneObject*> objectsOf(const std::vector<Component*>& components) {
    std::vector<SceneObject*> objects;
    for (const Component* component : components) objects.push_back(&component->object());
    return objects;
}

/// Follows `.field` and `[index]` steps. `walked` is the path so far, for messages.
Place follow(Place place, std::string walked, std::string_view steps) {
    while (!steps.empty()) {
        // The search starts at 1 to pass over the step's own `.` or `[`: `.items[2].name` is cut
        // into `.items`, `[2]` and `.name`.
        const std::string_view step = steps.substr(0, steps.find_first_of(".[", 1));
        Place next;
        if (step.starts_with('.')) {
            next = place.type->member(place.value, step.substr(1));
            // An unset reference may be filled in later, so it is Missing; other members that
            // cannot be found fall through to the fault below.
            if (!next && place.type->text(place.value) == "none") throw Missing(walked + " is none");
        } else if (const std::optional<int> index = parseInt(step.substr(1, step.size() - 2))) {
            const std::optional<int> size = place.type->size(place.value);
            // Index 3 in a list of 3 is Missing as well, since the list may still grow.
            if (size && *index >= *size) throw Missing(fmt::format("{} has only {} entries", walked, *size));
            next = place.type->element(place.value, *index);
        }
        if (!next) fault(fmt::format("{} has no {}", walked, step));
        place = next;
        walked += step;
        steps.remove_prefix(step.size());
    }
    return place;
}

template <class Named>
std::string namesOf(const std::vector<Named>& list) {
    std::string names;
    for (const Named& entry : list) names += fmt::format(" {}", entry.name);
    return names.empty() ? " none" : names;
}

// Goes depth first, a parent before its children, and takes inactive objects too.
void collectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (object.name() == name) found.push_back(&object);
    for (int i = 0; i < object.childCount(); ++i) collectNamed(object.child(i), name, found);
}

/// The path may start at any depth.
std::vector<SceneObject*> objectsAt(std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> starts;
    // Without a slash, substr(0, npos) is the whole path. For `Door/Handle` this collects every
    // Door, and findChild then looks for `Handle` from each.
    for (const auto& [serial, root] : service<World>().roots()) collectNamed(*root, path.substr(0, slash), starts);
    if (slash == std::string_view::npos) return starts;

    std::vector<SceneObject*> found;
    for (const SceneObject* start : starts) {
        if (const Ref<SceneObject> child = start->findChild(path.substr(slash + 1))) found.push_back(&*child);
    }
    return found;
}

std::vector<SceneObject*> nearestFirst(const std::string& typeOrTag) {
    std::vector<SceneObject*> found;
    if (const TypeInfo* type = service<Registry>().find(typeOrTag)) found = objectsOf(activeComponents(*type));
    // A type without active components falls through to the tags, so a tag of the same name still
    // gets its turn.
    if (found.empty()) {
        for (const Ref<SceneObject> tagged : findAllTagged(typeOrTag)) found.push_back(&*tagged);
    }
    const SceneObject& player = playerOrCamera();
    std::ranges::stable_sort(found, {}, [&](const SceneObject* object) { return object->distanceTo(player); });
    return found;
}

std::vector<SceneObject*> objectsReferredToBy(const Place& place) {
    std::vector<SceneObject*> found;
    place.type->visitRefs(place.value, [&](AnyRef& ref) {
        // A null entity fails both casts and adds nothing; a component stands for the object it
        // sits on.
        if (auto* object = dynamic_cast<SceneObject*>(ref.entity())) found.push_back(object);
        if (auto* component = dynamic_cast<Component*>(ref.entity())) found.push_back(&component->object());
    });
    return found;
}

// Meanings are tried in a fixed order: nearest(...), type, object path, field. A type with no
// component in the scene does not end the search, so an object of that name can still be found;
// nearest(...) does end it, even when empty.
std::vector<SceneObject*> candidatesFor(std::string_view target) {
    if (const Application call = Application::parse(target); call.name == "nearest" && call.arguments.size() == 1) {
        return nearestFirst(call.arguments[0]);
    }
    if (const TypeInfo* type = service<Registry>().find(target)) {
        if (auto found = objectsOf(componentsOf(*type, Search::All)); !found.empty()) return found;
    }
    if (auto found = objectsAt(target); !found.empty()) return found;
    // findPlace would fault on a plain name that starts with no type, so such a name leaves here
    // with an empty list.
    if (!Member::tryParse(target)) return {};
    try {
        return objectsReferredToBy(findPlace(target));
    } catch (const Missing&) {
        return {};
    }
}

}  // namespace

std::optional<Member> Member::tryParse(std::string_view text) {
    Member member;
    // The last colon splits, so `Boss:Enemy.target:Health.value` has the holder
    // `Boss:Enemy.target`, which findTarget resolves in turn.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        member.holder = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    // Dots also stand between a namespace and its class, so the longest start that is a type wins.
    for (std::size_t dot = text.rfind('.'); dot != std::string_view::npos && dot > 0; dot = text.rfind('.', dot - 1)) {
        member.type = service<Registry>().find(text.substr(0, dot));
        // If `Panel.pos` is no type but `Panel` is, `Panel.pos.x` ends with the rest `pos.x`.
        member.rest = text.substr(dot + 1);
        if (member.type) return member;
    }
    return {};
}

Member Member::parse(std::string_view text) {
    if (std::optional<Member> member = tryParse(text)) return *member;
    // The registry knows best what is wrong with a type's name.
    const std::string_view afterHolder = text.substr(text.rfind(':') + 1);
    if (afterHolder.find('.') != std::string_view::npos) {
        service<Registry>().named(afterHolder.substr(0, afterHolder.find('.')));
    }
    fault(fmt::format("cannot read '{}': expected something like Type.name", text));
}

// Needs `type` to be set, as tryParse ensures. A holder stands for its first candidate only; the
// others are not tried when that one lacks the component.
Component& Member::component() const {
    if (!holder.empty()) {
        for (Component* candidate : findTarget(holder).componentsBelow(Search::All)) {
            if (type->matches(*candidate)) return *candidate;
        }
        throw Missing(fmt::format("{} has no {}", holder, type->name));
    }
    for (const Search search : {Search::Shown, Search::All}) {
        if (const auto found = componentsOf(*type, search); !found.empty()) return *found.front();
    }
    throw Missing("the scene has no " + type->name);
}

const Operation& Member::operation() const {
    const Operation* found = type->findOperation(rest);
    if (!found) fault(fmt::format("{} has no operation {}; it has:{}", type->name, rest, namesOf(type->operations)));
    return *found;
}

std::vector<Component*> activeComponents(const TypeInfo& type) {
    return componentsOf(type, Search::Shown);
}

Place findPlace(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('.'));
    if (const Place record = service<Registry>().findRecord(first)) {
        return follow(record, std::string(first), path.substr(first.size()));
    }
    const Member member = Member::parse(path);
    const std::string name = member.name();
    const Field* field = member.type->findField(name);
    // Checked before component() is called, so a misspelt field is a fault even while the scene
    // has no such component.
    if (!field)
        fault(fmt::format("{} has no field {}; it has:{}", member.type->name, name, namesOf(member.type->fields)));
    return follow(field->in(&member.component()), member.type->name + "." + name, member.rest.substr(name.size()));
}

std::vector<SceneObject*> findTargets(std::string_view target) {
    std::vector<SceneObject*> found = candidatesFor(target);
    // Has to be stable, or the nearest-first order would be lost among the active objects.
    std::ranges::stable_partition(found, &SceneObject::active);
    return found;
}

SceneObject& findTarget(std::string_view target) {
    const std::vector<SceneObject*> found = findTargets(target);
    if (found.empty()) throw Missing(fmt::format("the scene has no {}", target));
    return *found.front();
}

// nearest(...) measures from here, so it too throws Missing when there is neither, whatever it has
// found.
SceneObject& playerOrCamera() {
    if (const Ref<SceneObject> player = findTagged("Player")) return *player;
    if (const Ref<Camera> camera = screenCamera()) return camera->object();
    throw Missing("the scene has neither a player nor a camera");
}

}  // namespace playtest
