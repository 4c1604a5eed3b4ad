/*
 * Builds an AnimationGraph from a content node and its bases. `read` runs once per document and
 * merges parameters, layers and states by name, so a later document overrides or extends an
 * earlier one. It keeps transitions only as pointers to their nodes, which must therefore stay
 * alive until `finish`. `finish` turns state names into indices, once all states are known, and
 * then lines up the tracks of each motion with the graph's list of targets.
 */
#include "engine/animation/bases.h"
#include "engine/animation/graph.h"
#include "engine/base/text.h"
#include "engine/content/value_types.h"

namespace engine {
namespace {

using Graph = AnimationGraph;

// In the order of their enums.
constexpr std::array<std::string_view, 4> kParameterTypes{"float", "int", "bool", "trigger"};
constexpr std::array<std::string_view, 6> kTests{"<", "<=", "==", "!=", ">=", ">"};

// The place of the word in the list becomes the enum's value: "<=" is at 1 and gives Test::AtMost.
// The two orders must therefore change together.
template <class Enum, std::size_t N>
Enum readWord(const Node& node, const std::array<std::string_view, N>& words, const std::string& word) {
    const auto found = std::ranges::find(words, word);
    if (found != words.end()) return static_cast<Enum>(found - words.begin());
    std::string expected;
    for (const std::string_view known : words) expected.append(" ").append(known);
    node.reject("expected one of" + expected + ", not '" + word + "'");
}

// Parameters and thresholds are all floats, so a word that parses as a flag becomes 1 or 0, and
// anything else must be a number.
float readLiteral(const Node& node, const std::string& word) {
    if (const auto flag = parseBool(word)) return *flag ? 1 : 0;
    return node.withText(word).number();
}

template <class T>
void readIfGiven(const Node& node, std::string_view key, T& into) {
    // Without the key `into` keeps its value, be it a default or what a base document set.
    if (const Node* given = node.find(key)) into = readValue<T>(*given);
}

// A new item has only its name set. The reference holds until the vector next grows.
template <class T>
T& findOrAdd(std::vector<T>& items, const std::string& name) {
    if (const int index = indexOfNamed(items, name); index != Graph::kNone) return items[index];
    items.emplace_back().name = name;
    return items.back();
}

/// `none` gives a second in which nothing is keyed.
const Clip* readClip(const Node& node) {
    // Static, because motions keep its address for as long as the graph lives.
    static const Clip kEmpty;
    const auto clip = readValue<Asset<Clip>>(node);
    return clip ? clip.orNull() : &kEmpty;
}

/// Reads a graph's documents, the bases first. Transitions wait until every state is known.
class GraphReader {
public:
    void read(const Node& node) {
        node.allowOnly({"base", "parameters", "playFade", "states", "transitions", "layers"});
        readIfGiven(node, "playFade", graph_.playFade);
        // Parameters come before the layers, because a blend looks up its parameter as soon as its
        // state is read.
        if (const Node* parameters = node.find("parameters")) {
            for (const Node& entry : parameters->entries()) readParameter(entry);
        }
        // The top level of a document is itself a layer. It is read before the others and so takes
        // index 0, at the bottom of the stack.
        readLayer("Base Layer", node);
        if (const Node* layers = node.find("layers")) {
            for (const Node& entry : layers->entries()) {
                entry.allowOnly({"weight", "joints", "states", "transitions"});
                readLayer(entry.key(), entry);
            }
        }
    }

    // Call it once, after the last `read`, since it moves the graph out of the reader.
    Graph finish(const Node& node) {
        for (Graph::Layer& layer : graph_.layers) {
            if (layer.states.empty()) node.reject("the layer '" + layer.name + "' has no states");
            const Deferred& deferred = deferred_[layer.name];
            for (const Node* transition : deferred.transitions) readTransition(layer, *transition);
            for (Graph::State& state : layer.states) {
                // `at` finds an entry because readLayer writes one for each state it adds, null or
                // not. This transition goes behind the written ones, so those win when both are
                // due.
                if (const Node* then = deferred.thens.at(state.name)) {
                    state.transitions.push_back({.to = stateIn(layer, *then), .conditions = {}, .after = 1});
                }
                // Done last, so that clips of states which a later document replaced add no
                // targets.
                for (Graph::Motion& motion : state.motions) indexTracks(motion);
            }
        }
        return std::move(graph_);
    }

private:
    struct Deferred {
        std::vector<const Node*> transitions;
        std::map<std::string, const Node*> thens;  ///< By state; null where it has none.
    };

    // "float 0.5" gives a Number that starts at 0.5, and "trigger" alone starts at 0. A later
    // document replaces both the type and the initial value.
    void readParameter(const Node& entry) {
        const List<std::string> words = split(entry.text(), ' ');
        Graph::Parameter& parameter = findOrAdd(graph_.parameters, entry.key());
        parameter.type = readWord<Graph::Parameter::Type>(entry, kParameterTypes, words[0]);
        parameter.initial = words.count() > 1 ? readLiteral(entry, words[1]) : 0;
    }

    void readLayer(const std::string& name, const Node& node) {
        Graph::Layer& layer = findOrAdd(graph_.layers, name);
        readIfGiven(node, "weight", layer.weight);
        // A new list of joints replaces that of the base; the two are not joined.
        if (const Node* joints = node.find("joints")) layer.joints = readValue<List<std::string>>(*joints);
        if (const Node* states = node.find("states")) {
            for (const Node& entry : states->entries()) {
                // A state read again is replaced whole but keeps its place, so the first state of
                // a base stays at index 0, where a LayerPlayer starts.
                findOrAdd(layer.states, entry.key()) = readState(entry);
                // Stored even when null, so that a replaced state also loses the `then` of its
                // base.
                deferred_[name].thens[entry.key()] = entry.isMap() ? entry.find("then") : nullptr;
            }
        }
        if (const Node* transitions = node.find("transitions")) {
            // Transitions add up over the documents. Those of the bases come first and are tried
            // first.
            for (const Node& transition : transitions->items()) deferred_[name].transitions.push_back(&transition);
        }
    }

    // A state is written as a bare clip, as a map with a `clip`, or as a map with a `blend` of
    // several.
    Graph::State readState(const Node& node) const {
        Graph::State state;
        state.name = node.key();
        if (node.isMap() && node.find("blend")) {
            node.allowOnly({"blend", "clips", "smoothing", "speed", "loop", "limbPass", "events", "then"});
            readBlend(state, node);
        } else {
            if (node.isMap()) node.allowOnly({"clip", "speed", "loop", "limbPass", "events", "then"});
            const Node& clip = node.isMap() ? node.at("clip") : node;
            state.motions.emplace_back().clip = readClip(clip);
            state.seeThrough = detail::isNone(clip);
        }
        // One looping clip makes the whole state loop, unless `loop` says otherwise; readOptions
        // must come after this to have the last word.
        state.loops = std::ranges::any_of(state.motions, [](const auto& motion) { return motion.clip->loops; });
        // A bare clip has no options, but it still has to pass through readOptions to receive the
        // clip's own events.
        const Node plain;
        readOptions(state, node.isMap() ? node : plain);
        return state;
    }

    void readBlend(Graph::State& state, const Node& node) const {
        state.blendParameter = parameterNamed(node, node.at("blend").text());
        readIfGiven(node, "smoothing", state.smoothing);
        for (const Node& entry : node.at("clips").entries()) {
            // The key of each entry is its threshold.
            state.motions.push_back({readLiteral(entry, entry.key()), readClip(entry), {}, {}});
        }
        if (state.motions.empty()) node.reject("a blend needs clips");
        // LayerPlayer takes the first and last motion as the range of the blend and searches
        // upwards between them, so they must be in order.
        std::ranges::stable_sort(state.motions, {}, &Graph::Motion::threshold);
    }

    static void readOptions(Graph::State& state, const Node& node) {
        readIfGiven(node, "speed", state.speed);
        readIfGiven(node, "loop", state.loops);
        readIfGiven(node, "limbPass", state.limbPass);
        // Progress only runs forwards: events are looked for between the old progress and a later
        // one. A speed of 0 holds the state still.
        if (state.speed < 0) node.reject("expected a speed of 0 or more");
        const Node* events = node.find("events");
        for (Graph::Motion& motion : state.motions) {
            // Each motion of a blend gets its own copy of the state's events, because only one
            // motion at a time reports them.
            if (events) motion.events = ClipEvent::readAll(*events);
            // The clip's events go in front, and the stable sort keeps them ahead of the state's
            // at equal times.
            motion.events.insert(motion.events.begin(), motion.clip->events.begin(), motion.clip->events.end());
            std::ranges::stable_sort(motion.events, {}, &ClipEvent::time);
        }
    }

    void readTransition(Graph::Layer& layer, const Node& node) const {
        node.allowOnly({"from", "to", "if", "after", "fade"});
        // With neither, the transition would be due at once.
        if (!node.find("if") && !node.find("after")) node.reject("a transition needs 'if' or 'after'");
        Graph::Transition transition;
        transition.to = stateIn(layer, node.at("to"));
        readIfGiven(node, "after", transition.after);
        readIfGiven(node, "fade", transition.fade);
        if (const Node* conditions = node.find("if")) {
            for (const Node* one : conditions->oneOrMany()) transition.conditions.push_back(readCondition(*one));
        }
        // A list of states in `from` gives each of them its own copy of the transition.
        for (const Node* from : node.at("from").oneOrMany()) {
            if (from->text() == "any") {
                // A lasting condition such as "Speed > 0.1" would otherwise keep restarting the
                // state it has led to. Only with a trigger among its conditions may it lead back
                // to the current state.
                layer.fromAnyState.emplace_back(transition).reenters = needsTrigger(transition);
            } else {
                layer.states[stateIn(layer, *from)].transitions.push_back(transition);
            }
        }
    }

    // "Jump" holds while the parameter is not 0, "not Jump" while it is 0, and "Speed > 0.1"
    // becomes Test::Greater with 0.1. The parts must be separated by spaces.
    Graph::Condition readCondition(const Node& node) const {
        using Test = Graph::Condition::Test;
        const List<std::string> words = split(node.text(), ' ');
        if (words.count() == 1) return {parameterNamed(node, words[0]), Test::Unequal, 0};
        if (words.count() == 2 && words[0] == "not") return {parameterNamed(node, words[1]), Test::Equal, 0};
        if (words.count() != 3) node.reject("expected a condition like 'Jump', 'not Jump' or 'Speed > 0.1'");
        return {parameterNamed(node, words[0]), readWord<Test>(node, kTests, words[1]), readLiteral(node, words[2])};
    }

    bool needsTrigger(const Graph::Transition& transition) const {
        return std::ranges::any_of(transition.conditions, [&](const Graph::Condition& condition) {
            return graph_.parameters[condition.parameter].type == Graph::Parameter::Type::Trigger;
        });
    }

    int parameterNamed(const Node& node, const std::string& name) const {
        const int index = graph_.findParameter(name);
        if (index == Graph::kNone) node.reject("there is no parameter '" + name + "'");
        return index;
    }

    // The name may carry the prefix of this layer, but a state of another layer is not found.
    static int stateIn(const Graph::Layer& layer, const Node& name) {
        const int index = layer.findState(name.text());
        if (index == Graph::kNone) name.reject("there is no state '" + name.text() + "' in " + layer.name);
        return index;
    }

    void indexTracks(Graph::Motion& motion) {
        for (const auto& [object, track] : motion.clip->tracks) {
            // A target collects the channels that any of the clips keys on it.
            findOrAdd(graph_.targets, object).channels |= track.keyed();
            // With three targets known and this object at index 2, the list grows to three and
            // slots not yet filled are null. Targets added later lie beyond its end, which
            // Playing::pose reads as not keyed.
            motion.tracks.resize(graph_.targets.size());
            motion.tracks[indexOfNamed(graph_.targets, object)] = &track;
        }
    }

    Graph graph_;
    std::map<std::string, Deferred> deferred_;  ///< By layer.
};

}  // namespace

AnimationGraph AnimationGraph::fromContent(const Node& node) {
    GraphReader reader;
    readWithBases(node, [&](const Node& document) { reader.read(document); });
    return reader.finish(node);
}

}  // namespace engine
