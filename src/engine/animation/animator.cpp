/*
 * Plays a graph of states on an object and the joints below it. Calls from other components change
 * the parameters and layers in a Playback, which is made on first use. Once a frame
 * advanceAnimators steps the enabled animators: transitions and time first, then root motion, the
 * pose, the limbs and last the events. Only the joints in play are posed then, and DrawnPose poses
 * the bare ones for as long as drawing needs them.
 */
#include "engine/animation/animator.h"

#include "engine/animation/graph.h"
#include "engine/animation/puppet.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using ParameterType = AnimationGraph::Parameter::Type;

/// Frames between an animator's looks for things that were hung on its joints without a call to `joint`.
constexpr std::uint64_t kLookPeriod = 30;

// Where a hand or foot should go. Weight 0 means that nobody asked, and placeLimbs then leaves the
// limb as it was posed.
struct LimbGoal {
    Vec3 position{0};
    float weight = 0;
};

// Does nothing if the layer is already in the state, so asking for it every frame does not start
// it over. The layer must have the state, which layerToEnter sees to.
void enter(LayerPlayer& player, std::string_view name, float fadeSeconds, float startProgress) {
    const int state = player.layer().findState(name);
    if (!player.isIn(state)) player.enter(state, fadeSeconds, startProgress);
}

}  // namespace

/// All that changes while an animator plays.
struct Animator::Playback {
    const AnimationGraph& graph;
    Puppet puppet;
    // In the order of the graph's parameters, so one index serves both. Flags and triggers are
    // kept as 0 or 1.
    std::vector<float> parameters;
    std::vector<LayerPlayer> layers;
    // What the last advance gave: the events to send and the way to travel.
    LayerPlayer::Outcome outcome;
    std::array<LimbGoal, kLimbCount> goals;
    std::uint32_t deactivations = 0;  ///< The object's count when this last started afresh.
    // Set by the first advance and kept through a restart. Until then DrawnPose does nothing.
    bool hasPosed = false;

    Playback(SceneObject& root, const AnimationGraph& played) : graph(played), puppet(root, played) { restart(root); }

    // Puts the parameters and layers back to the graph's beginning. The puppet stays, and with it
    // the joints that were brought into play.
    void restart(const SceneObject& root) {
        deactivations = root.deactivations();
        parameters.clear();
        layers.clear();
        for (const auto& parameter : graph.parameters) parameters.push_back(parameter.initial);
        for (const auto& layer : graph.layers) layers.emplace_back(layer);
    }

    // Null for an index out of range, for callers that ignore such a layer. Those that must return
    // something of the layer use requiredLayer.
    LayerPlayer* layer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

    const LayerPlayer& requiredLayer(int index) {
        if (!layer(index)) indexFault(index, layers.size());
        return layers[index];
    }

    LayerPlayer* layerWith(std::string_view state) {
        for (LayerPlayer& player : layers) {
            if (player.layer().findState(state) != AnimationGraph::kNone) return &player;
        }
        return nullptr;
    }

    // Takes at most one transition, and lowers only the triggers that it names in its conditions.
    // Layers are stepped in order, so a trigger that the first layer uses up is already 0 when the
    // second one looks.
    void takeTransition(LayerPlayer& player) {
        const AnimationGraph::Transition* transition = player.dueTransition(parameters);
        if (!transition) return;
        for (const auto& condition : transition->conditions) {
            if (graph.parameters[condition.parameter].type == ParameterType::Trigger) {
                parameters[condition.parameter] = 0;
            }
        }
        player.enter(transition->to, transition->fade);
    }

    void advance(float seconds) {
        // Emptied once, ahead of the loop, because the layers share one outcome.
        outcome.events.clear();
        outcome.travel = Vec3(0);
        for (LayerPlayer& player : layers) {
            takeTransition(player);
            player.advance(seconds, parameters, outcome);
        }
        hasPosed = true;
    }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Description<Animator>& d) {
    SETTINGS(d, graph, speed, rootMotion, realTime);
    d.expects("a graph", [](const Animator& animator) { return static_cast<bool>(animator.graph); });
    d.afterLoad(&Animator::checkTargets);
}

// Builds a puppet only to drop it, so that whatever its constructor objects to shows at load and
// not at first use. It needs the graph that `describe` expects.
void Animator::checkTargets() {
    const Puppet trial(object(), *graph);
}

Animator::Playback& Animator::playback() const {
    if (!playback_) playback_ = std::make_unique<Playback>(object(), *graph);
    // The count differs if the object was deactivated since the last start, even if it is active
    // again by now. As the test is made on access, a parameter set right after reactivation lands
    // in the fresh playback and is not wiped later.
    if (playback_->deactivations != object().deactivations()) playback_->restart(object());
    return *playback_;
}

void Animator::onEnable() {
    roster<Animator>().join(*this);
}

void Animator::onDisable() {
    roster<Animator>().leave(*this);
}

void Animator::setNumber(std::string_view parameter, float value) {
    Playback& now = playback();
    const int index = now.graph.findParameter(parameter);
    if (index == AnimationGraph::kNone || std::isnan(value)) return;
    const ParameterType type = now.graph.parameters[index].type;
    // For a whole parameter 2.7 becomes 2 and -2.7 becomes -2. For a flag or trigger 0.3 becomes
    // 1.
    if (type == ParameterType::Whole) value = std::trunc(value);
    if (type == ParameterType::Flag || type == ParameterType::Trigger) value = value != 0 ? 1 : 0;
    now.parameters[index] = value;
}

float Animator::number(std::string_view parameter) const {
    const int index = playback().graph.findParameter(parameter);
    return index == AnimationGraph::kNone ? 0 : playback().parameters[index];
}

void Animator::play(std::string_view state) {
    if (LayerPlayer* player = layerToEnter(state)) enter(*player, state, graph->playFade, 0);
}

void Animator::crossFade(std::string_view state, float share, float startProgress) {
    // The length is that of the state being left, so it is read before the new one is entered: a
    // share of 0.25 of a state of 2 seconds fades for half a second.
    if (LayerPlayer* player = layerToEnter(state)) enter(*player, state, share * player->stateSeconds(), startProgress);
}

void Animator::replay(std::string_view state) {
    // Enters without asking whether the state is playing, which is the difference from `play`.
    if (LayerPlayer* player = layerToEnter(state)) player->enter(player->layer().findState(state), graph->playFade);
}

// Null after the fault has been reported, so callers must test the result.
LayerPlayer* Animator::layerToEnter(std::string_view state) {
    LayerPlayer* player = playback().layerWith(state);
    if (!player) reportFault(*this, Fault(fmt::format("there is no state '{}'", state)));
    return player;
}

bool Animator::isIn(std::string_view state, int layer) const {
    const LayerPlayer* player = playback().layer(layer);
    return player && player->isIn(player->layer().findState(state));
}

const std::string& Animator::stateName(int layer) const {
    return playback().requiredLayer(layer).state().name;
}

float Animator::progress(int layer) const {
    return playback().requiredLayer(layer).progress();
}

void Animator::setLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = playback().layer(layer)) player->weight = clamp01(weight);
}

float Animator::layerWeight(int layer) const {
    const LayerPlayer* player = playback().layer(layer);
    return player ? player->weight : 0;
}

SceneObject& Animator::joint(std::string_view name) {
    const Ref<SceneObject> found = object().findDescendant(name);
    if (!found) fault(fmt::format("there is no joint '{}'", name));
    Playback& now = playback();
    // A joint that has just come into play is posed at once, since the caller may read its place
    // before the next frame's pose.
    if (now.puppet.bringIntoPlay(*found) && live()) now.puppet.pose(Puppet::Parts::InPlay, now.layers);
    return *found;
}

// A goal lasts for one pass. placeLimbs clears them all just before onLimbPass, so one set at
// another time is lost.
void Animator::setLimbGoal(Limb limb, const Vec3& position, float weight) {
    playback().goals.at(static_cast<std::size_t>(limb)) = {position, clamp01(weight)};
}

void Animator::advance() {
    Playback& now = playback();
    // A negative speed counts as 0, so time never runs backward here.
    now.advance((realTime ? kStep : frameTime()) * std::max(speed, 0.0f));
    // The travel is along the object's own axes and is scaled with it. The object moves before the
    // pose, so the limbs then reach for their world points from its new place.
    if (rootMotion && now.outcome.travel != Vec3(0)) {
        object().moveAlongOwnAxes(now.outcome.travel * object().worldScale());
    }
    // Staggered by the serial, so that a crowd does not look all in one frame.
    const auto frame = static_cast<std::uint64_t>(service<Clock>().frame);
    // With serial 7 the looks fall in frames 23, 53 and so on, where the sum is a multiple of 30.
    if ((frame + object().serial()) % kLookPeriod == 0) now.puppet.lookForLoads();
    now.puppet.pose(Puppet::Parts::InPlay, now.layers);
    placeLimbs();
    // Sent last, so that a receiver finds the joints and limbs where they belong in this frame.
    for (const ClipEvent* event : now.outcome.events) object().send(event->message, event->argument);
}

void Animator::placeLimbs() {
    Playback& now = playback();
    // Only the first layer that has weight and is in a state with a limb pass gets one. Its index
    // is what onLimbPass receives.
    const auto asks = [](const LayerPlayer& player) { return player.weight > 0 && player.state().limbPass; };
    const auto asking = std::ranges::find_if(now.layers, asks);
    if (asking == now.layers.end()) return;

    now.goals = {};
    object().tell(&Component::onLimbPass, static_cast<int>(asking - now.layers.begin()));
    // Bringing a limb into play poses the figure anew, so all are fetched before any is bent.
    std::array<SceneObject*, kLimbCount> ends{};
    for (int i = 0; i < kLimbCount; ++i) {
        if (now.goals[i].weight > 0) ends[i] = &joint(static_cast<Limb>(i));
    }
    for (int i = 0; i < kLimbCount; ++i) {
        if (!ends[i]) continue;
        // The start is where the animation put the hand or foot, so weight 0.5 aims halfway
        // between that and the goal.
        const Vec3 goal = blend(ends[i]->position(), now.goals[i].position, now.goals[i].weight);
        // The two joints above the end are the ones that bend, so it needs a parent and a
        // grandparent.
        SceneObject& lower = *ends[i]->parent();
        reachFor(*lower.parent(), lower, *ends[i], jointsOf(static_cast<Limb>(i)).bendAxis, goal);
    }
}

// This reads `playback_` as it stands: making or restarting it here would let drawing affect play.
DrawnPose::DrawnPose(const Animator* animator)
    : animator_(animator && animator->playback_ && animator->playback_->hasPosed ? animator : nullptr) {
    // `animator_` is null unless there is a pose to show, so the destructor puts bare joints back
    // to rest only where this line posed them.
    if (animator_) animator_->playback_->puppet.pose(Puppet::Parts::Bare, animator_->playback_->layers);
}

DrawnPose::~DrawnPose() {
    if (animator_) animator_->playback_->puppet.restBareJoints();
}

void advanceAnimators() {
    roster<Animator>().forEach([](Animator& animator) { guarded(animator, [&] { animator.advance(); }); });
}

}  // namespace engine
