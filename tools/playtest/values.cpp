/*
 * Answers a script's questions about the game as text, and compares the answers. judge splits a
 * condition at its sign, takes the left side through read and the right through evaluate, and
 * hands both texts to a row of kComparisons. Single words end up in lookUp, which tries remembered
 * names, then kReadings, then fields by way of findPlace. Values travel as strings and become
 * numbers only for arithmetic and comparison.
 */
#include "playtest/values.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/canvas/label.h"
#include "engine/content/registry.h"
#include "engine/content/scenes.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "playtest/inspection.h"
#include "playtest/measure.h"
#include "playtest/targets.h"

namespace playtest {
namespace {

using Names = const std::vector<std::string>&;

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

// Counts components, not objects: two on one active object make 2.
std::string countOf(Names type) {
    return std::to_string(activeComponents(service<Registry>().named(type[0])).size());
}

std::string sizeOf(Names path) {
    const Place place = findPlace(path[0]);
    const std::optional<int> size = place.type->size(place.value);
    // Tests whether there is a size at all, so an empty list gives 0 and not a fault.
    if (!size) fault(path[0] + " is not a list");
    return std::to_string(*size);
}

/// What has been removed, or is yet to come, is not active either.
std::string activityOf(Names target) {
    // findTarget would throw when nothing is found; findTargets gives an empty list, for which
    // any_of is false.
    return flagText(std::ranges::any_of(findTargets(target[0]), &SceneObject::active));
}

std::string textOf(Names target) {
    const SceneObject& object = findTarget(target[0]);
    Ref<Label> label = object.findBelow<Label>();
    // The wider search runs only if the default one finds no label, so a label from the first
    // search wins.
    if (!label) label = object.findBelow<Label>(SceneObject::Search::All);
    if (!label) fault(object.path() + " shows no text");
    return label->text;
}

// The axis is a template argument so that each coordinate is a plain function that fits
// Reading::read.
template <int Axis>
std::string coordinateOf(Names target) {
    return floatText(findTarget(target[0]).position()[Axis]);
}

std::string distanceOf(Names targets) {
    return floatText(findTarget(targets[0]).distanceTo(findTarget(targets[1])));
}

std::string parameterOf(Names arguments) {
    const SceneObject& object = findTarget(arguments[0]);
    const Ref<Animator> animator = object.find<Animator>();
    if (!animator) fault(object.path() + " has no animator");
    return floatText(animator->number(arguments[1]));
}

/// A VALUE that is no field. One without arguments is written without brackets.
struct Reading {
    std::string_view name;
    std::size_t arguments;
    // Called only after lookUp has checked the number of arguments, so the functions index their
    // list without a check of their own.
    std::string (*read)(Names);
};

// lookUp takes the first row whose name fits, so names must be unique. The lambdas must capture
// nothing, or they would not convert to function pointers.
constexpr Reading kReadings[] = {
    {"count", 1, countOf},
    {"size", 1, sizeOf},
    {"active", 1, activityOf},
    {"text", 1, textOf},
    {"x", 1, coordinateOf<0>},
    {"y", 1, coordinateOf<1>},
    {"z", 1, coordinateOf<2>},
    {"distance", 2, distanceOf},
    {"param", 2, parameterOf},
    {"pref", 1, [](Names key) { return preferences().get(key[0]); }},
    {"scene", 0, [](Names) { return scenes().current(); }},
    {"timeScale", 0, [](Names) { return floatText(timeScale()); }},
    {"objects", 0, [](Names) { return std::to_string(service<World>().objectCount()); }},
    {"tasks", 0, [](Names) { return std::to_string(service<Scheduler>().count()); }},
    {"tweens", 0, [](Names) { return std::to_string(tween::count()); }},
    {"sounds", 0, [](Names) { return fmt::format("{}", fmt::join(mixer().audible(), " ")); }},
    {"memory", 0, [](Names) { return std::to_string(roundToInt(residentMegabytes())); }},
    {"digest", 0, [](Names) { return sceneDigest(); }},
};

// The whole text has to be a number: `12px` gives nothing, although from_chars reads the 12.
std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

double numberIn(const std::string& text) {
    const std::optional<double> number = parseNumber(text);
    if (!number) fault(fmt::format("'{}' is not a number", text));
    return *number;
}

/// Anything dotted that is no number counts, so that a misspelt field fails instead of passing for a literal.
bool looksLikeField(std::string_view text) {
    // The search for a dot comes first and also keeps front() from being called on an empty text.
    // `1.5` starts with a digit and stays a literal.
    return text.find('.') != std::string_view::npos && std::isalpha(static_cast<unsigned char>(text.front()));
}

bool equal(const std::string& a, const std::string& b) {
    // `1` equals `1.0` by number. Without the middle test two texts that are no numbers would
    // compare as equal, since two empty optionals are equal.
    return a == b || (parseNumber(a) && parseNumber(a) == parseNumber(b));
}

struct Comparison {
    std::string_view sign;
    bool (*holds)(const std::string& found, const std::string& wanted);
};

// The four order signs go through numberIn, so they fault on text that is no number, while the
// other three accept any text.
constexpr Comparison kComparisons[] = {
    {"==", equal},
    {"!=", [](const auto& a, const auto& b) { return !equal(a, b); }},
    {"<", [](const auto& a, const auto& b) { return numberIn(a) < numberIn(b); }},
    {"<=", [](const auto& a, const auto& b) { return numberIn(a) <= numberIn(b); }},
    {">", [](const auto& a, const auto& b) { return numberIn(a) > numberIn(b); }},
    {">=", [](const auto& a, const auto& b) { return numberIn(a) >= numberIn(b); }},
    {"contains", [](const auto& a, const auto& b) { return a.find(b) != std::string::npos; }},
};

}  // namespace

std::optional<std::string> Values::lookUp(const Word& word) const {
    if (word.quoted) return {};
    // Remembered names go first, so one called `scene` hides the reading of that name.
    if (const auto found = remembered_.find(word.text); found != remembered_.end()) return found->second;

    const Application call = Application::parse(word.text);
    for (const Reading& reading : kReadings) {
        // A reading without arguments has to match the whole word; the others match the name
        // before the brackets.
        if (reading.name != (reading.arguments == 0 ? word.text : call.name)) continue;
        if (call.arguments.size() != reading.arguments) {
            fault(fmt::format("{} takes {} argument(s)", reading.name, reading.arguments));
        }
        return reading.read(call.arguments);
    }
    if (!looksLikeField(word.text)) return {};
    const Place place = findPlace(word.text);
    return place.type->text(place.value);
}

std::string Values::evaluate(Words words) const {
    if (words.size() == 1) return lookUp(words[0]).value_or(words[0].text);
    if (words.size() >= 3) {
        const Word& sign = words[words.size() - 2];
        if (sign.is("+") || sign.is("-")) {
            // Splitting at the last sign makes the sum run from left to right: `10 - 3 + 2`
            // evaluates `10 - 3` to 7 first and then gives 9.
            const double start = numberIn(evaluate(words.first(words.size() - 2)));
            const double change = numberIn(evaluate(words.last(1)));
            // Twelve digits hide binary rounding, so 0.1 + 0.2 gives `0.3`.
            return fmt::format("{:.12g}", sign.is("+") ? start + change : start - change);
        }
    }
    fault(fmt::format("'{}' is not one value; a text with spaces needs quotes", joined(words)));
}

std::string Values::read(Words words) const {
    // Only a lone, unquoted word that is no number gets the strict check below; the rest is left
    // to evaluate.
    if (words.size() != 1 || words[0].quoted || parseNumber(words[0].text)) return evaluate(words);
    const std::optional<std::string> value = lookUp(words[0]);
    if (!value) fault(fmt::format("'{}' is not a value; docs/playtest.md lists them", words[0].text));
    return *value;
}

Values::Verdict Values::judge(Words condition) const {
    for (std::size_t i = 0; i < condition.size(); ++i) {
        for (const Comparison& comparison : kComparisons) {
            if (!condition[i].is(comparison.sign)) continue;
            // For `count(Enemy) == 2 + 1` the left side is read from the game and the right
            // becomes `3`. A misspelt lone word on the left faults, where on the right it would
            // pass as a literal.
            const std::string found = read(condition.first(i));
            const std::string wanted = evaluate(condition.subspan(i + 1));
            return {comparison.holds(found, wanted),
                    fmt::format("expected {} {} {}, found {}", joined(condition.first(i)), comparison.sign, wanted,
                                found.empty() ? "nothing" : found)};
        }
    }
    fault(fmt::format("'{}' has none of == != < <= > >= contains", joined(condition)));
}

}  // namespace playtest
