/*
 * Follows the references that content writes to scene objects or templates, and fills and checks
 * described instances through their TypeInfo. LoadContext::resolve splits the references into
 * paths, which follow walks from the context's object or the scene's top, and template names,
 * which the content service loads. For an instance, loadField is called for each entry and
 * finishLoading once after them.
 */
#include "engine/content/type_info.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/description.h"

namespace engine {
namespace {

/// The last entry of that name, so that a subclass's hides its base's.
template <class T>
const T* lastNamed(const std::vector<T>& entries, std::string_view name) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const T& e) { return e.name == name; });
    return found == entries.rend() ? nullptr : &*found;
}

SceneObject* namedWithin(SceneObject& tree, std::string_view name) {
    return tree.name() == name ? &tree : tree.findDescendant(name).orNull();
}

SceneObject* rootNamed(const LoadContext& context, std::string_view name) {
    const auto found = std::ranges::find(context.roots, name, &SceneObject::name);
    return found == context.roots.end() ? nullptr : *found;
}

// Walks one step at a time. "/City/Door" starts at the top, takes the root City and then its child
// Door; "../Lamp" goes to the object's parent and then to its child Lamp.
SceneObject* follow(const LoadContext& context, const std::string& path) {
    const List<std::string> steps = split(path, '/');
    SceneObject* at = path.starts_with('/') ? nullptr : context.object;  // Null is the top of the scene.
    for (const std::string& step : steps) {
        if (step.empty() || step == ".") continue;
        if (step == ".." && at) {
            // A root's parent is null, which here means the top, so the break below must be
            // skipped: "../Lamp" from a root finds the root Lamp.
            at = at->parent().orNull();
            continue;
        }
        if (step.starts_with('^')) {
            // The search starts from the context's object, not from where the earlier steps led.
            at = context.nearest<SceneObject>([&](SceneObject& tree) { return namedWithin(tree, step.substr(1)); });
        } else {
            at = at ? at->findChild(step).orNull() : rootNamed(context, step);
        }
        if (!at) break;
    }
    return at;
}

}  // namespace

std::vector<SceneObject*> LoadContext::surroundings() const {
    std::vector<SceneObject*> trees;
    for (SceneObject* at = object; at; at = at->parent().orNull()) trees.push_back(at);
    trees.insert(trees.end(), roots.begin(), roots.end());
    return trees;
}

SceneObject* LoadContext::resolve(const Node& reference) const {
    if (detail::isNone(reference)) return nullptr;
    const std::string& path = reference.text();
    SceneObject* found = nullptr;
    // Only the first character decides: "./Door" is a path in the scene, while "ui/button" is
    // loaded as a template.
    if (path.find_first_of("./^") == 0) {
        found = follow(*this, path);
    } else {
        detail::loadFor(reference, [&] { found = &content().loadTemplate(path); });
    }
    if (!found) reference.reject(fmt::format("\"{}\" leads nowhere{}", path, object ? " from " + object->path() : ""));
    return found;
}

// engine::World mangles to "N6engine5WorldE", where 6 is the length of "engine". The test depends
// on this mangling scheme.
TypeInfo undescribedType(const std::type_info& type) {
    // A mangled name starts with its outermost namespace.
    return {.name = nameOf(type), .belongsToEngine = std::string_view(type.name()).starts_with("N6engine")};
}

const Field* TypeInfo::findField(std::string_view wanted) const {
    return lastNamed(fields, wanted);
}

const Operation* TypeInfo::findOperation(std::string_view wanted) const {
    return lastNamed(operations, wanted);
}

void TypeInfo::loadField(void* instance, const Node& entry, const LoadContext& context) const {
    const Field* field = findField(entry.key());
    // A state field is refused just like an unknown name, and the message lists only settings.
    if (!field || !field->isSetting) {
        std::string known;
        for (const Field& each : fields) {
            if (each.isSetting) known += fmt::format(" {}", each.name);
        }
        entry.reject(fmt::format("{} has no such setting; it has:{}", name, known));
    }
    field->type->load(field->locate(instance), entry, context);
}

void TypeInfo::finishLoading(void* instance, const Node& node) const {
    if (expectations.empty() && !afterLoad) return;
    detail::loadFor(node, [&] {
        // Expectations are checked before afterLoad runs, so that it can rely on them.
        for (const Expectation& expectation : expectations) {
            if (!expectation.holds(instance)) node.reject(fmt::format("expected {}", expectation.what));
        }
        if (afterLoad) afterLoad(instance);
    });
}

}  // namespace engine
