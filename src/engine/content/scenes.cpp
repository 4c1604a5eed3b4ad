#include "engine/content/scenes.h"

#include <fmt/core.h>

#include "engine/content/object_builder.h"
#include "engine/content/value_types.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The value of each key that the scene declares: the chosen one, or else its first.
SceneKeys keysFor(const Node& scene, const SceneKeys& chosen) {
    SceneKeys keys;
    const Node* declared = scene.find("keys");
    if (!declared) return keys;
    for (const Node& key : declared->entries()) {
        const auto values = readValue<List<std::string>>(key);
        if (values.empty()) key.reject("expected at least one value");
        const auto choice = chosen.find(key.key());
        const std::string& value = keys[key.key()] = choice == chosen.end() ? values.front() : choice->second;
        if (!values.contains(value)) key.reject(fmt::format("\"{}\" was chosen, which is not one of these", value));
    }
    return keys;
}

}  // namespace

SceneLoad::~SceneLoad() {
    for (const Ref<SceneObject>& root : roots_) {
        if (root) service<World>().release(*root);
    }
}

void SceneLoad::allowSwitch() {
    if (!used_) scenes().next_ = shared_from_this();
}

std::shared_ptr<SceneLoad> Scenes::prepare(const std::string& name) {
    const Node& scene = content().document("scenes/" + name);
    scene.allowOnly({"keys", "objects"});
    ObjectPlanner planner(keysFor(scene, keys));
    ObjectBuilder builder(planner.planObjects(scene.at("objects")));
    builder.finish();

    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    load->roots_.assign(builder.roots().begin(), builder.roots().end());
    return load;
}

void Scenes::switchIfAllowed() {
    const std::shared_ptr<SceneLoad> load = std::exchange(next_, nullptr);
    if (!load) return;
    load->used_ = true;

    World& world = service<World>();
    world.endScene(World::Ending::SceneChange);
    current_ = load->name_;
    ++changes_;
    std::vector<SceneObject*> roots;
    for (const Ref<SceneObject>& root : std::exchange(load->roots_, {})) roots.push_back(&*root);
    world.enter(roots);
}

}  // namespace engine
