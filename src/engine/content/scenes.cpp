/*
 * Builds a scene in three steps, one for each call to advance, and swaps it in as a frame ends.
 * The steps plan the objects, build from the plans and load the fields; they share their results
 * through Work, and progress_ tells which step is next. allowSwitch runs the steps that are left
 * and queues the load in Scenes::next_, from which switchIfAllowed takes it.
 */
#include "engine/content/scenes.h"

#include <fmt/core.h>

#include "engine/content/object_builder.h"
#include "engine/content/value_types.h"
#include "engine/scene/clock.h"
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
        // Only declared keys are looked up. With values [day, night], no choice gives day, and a
        // choice of dusk is rejected.
        const auto choice = chosen.find(key.key());
        const std::string& value = keys[key.key()] = choice == chosen.end() ? values.front() : choice->second;
        if (!values.contains(value)) key.reject(fmt::format("\"{}\" was chosen, which is not one of these", value));
    }
    return keys;
}

}  // namespace

// The plans point into the planner, so it is declared first and destroyed last.
struct SceneLoad::Work {
    ObjectPlanner planner;
    std::vector<ObjectPlan> plans;
    std::optional<ObjectBuilder> builder;
};

SceneLoad::SceneLoad(std::string name, SceneKeys chosenKeys)
    : name_(std::move(name)), chosenKeys_(std::move(chosenKeys)) {}

// Defined here because destroying work_ needs the complete Work.
SceneLoad::~SceneLoad() = default;

void SceneLoad::advance() {
    constexpr float kPlanned = 0.3f;
    constexpr float kMade = 0.6f;
    if (progress_ < kPlanned) {
        const Node& scene = content().document("scenes/" + name_);
        scene.allowOnly({"keys", "objects"});
        work_ = std::make_unique<Work>(ObjectPlanner(keysFor(scene, chosenKeys_)));
        work_->plans = work_->planner.planObjects(scene.at("objects"));
        progress_ = kPlanned;
    } else if (progress_ < kMade) {
        work_->builder.emplace(std::move(work_->plans));
        progress_ = kMade;
    } else if (progress_ < kReady) {
        work_->builder->loadFields();
        progress_ = kReady;
    }
}

void SceneLoad::allowSwitch() {
    while (progress_ < kReady) advance();
    // work_ is null once the switch has taken it, so a load enters only once. A later load queued
    // in the same frame replaces an earlier one.
    if (work_) scenes().next_ = shared_from_this();
}

void Scenes::switchIfAllowed() {
    if (givenUp_) std::rethrow_exception(std::exchange(givenUp_, nullptr));
    const std::shared_ptr<SceneLoad> load = std::exchange(next_, nullptr);
    if (!load) return;
    const std::unique_ptr<SceneLoad::Work> work = std::move(load->work_);

    World& world = service<World>();
    world.endScene(World::Ending::SceneChange);
    // A panel that stopped time in the scene before is gone, and could never start it again.
    setTimeScale(1);
    current_ = load->name_;
    ++changes_;
    world.enter(work->builder->takeRoots());
}

}  // namespace engine
