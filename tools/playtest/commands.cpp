/*
 * Ties each script command to the code that plays it. commandFor() finds the row by the command's
 * name and checks the number of arguments against the usage text, so the play functions can index
 * the words that their usage requires. They receive a Line, act on its Run, read and judge values
 * through its Values, and stop the script with a fault when a step cannot be done or a check does
 * not hold. Commands with a body play it through playBody(), as often as their count or condition
 * says.
 */
#include "playtest/commands.h"

#include "engine/canvas/hit_test.h"
#include "engine/render/display.h"
#include "playtest/controls.h"
#include "playtest/hands.h"
#include "playtest/inspection.h"
#include "playtest/measure.h"
#include "playtest/monkey.h"
#include "playtest/steering.h"

namespace playtest {
namespace {

SceneObject& targetOf(const Line& line) {
    return findTarget(line.word(0));
}

SceneObject& controlOf(const Line& line) {
    return findControl(line.word(0), line.optionalWord(1));
}

// The check in fits() counts words but does not compare them, so fixed words such as "within" are
// checked here.
void requireWord(const Line& line, std::size_t index, std::string_view keyword) {
    if (line.word(index) != keyword) fault(fmt::format("expected '{}', found '{}'", keyword, line.word(index)));
}

/// `CONDITION keyword NUMBER`, taken apart.
std::pair<Words, float> limitedCondition(const Line& line, std::string_view keyword) {
    // The last two words are the keyword and its number. In "until Puppet.coins > 0 within 1"
    // there are five arguments, so the condition is the first three, the keyword is at index 3 and
    // the number at 4. The usage demands at least five, so the subtraction cannot wrap.
    const std::size_t length = line.words().size() - 2;
    requireWord(line, length, keyword);
    return {line.words().first(length), line.number(length + 1)};
}

void playDrag(const Line& line) {
    const SceneObject& target = targetOf(line);
    if (!target.active()) fault(target.path() + " is hidden");
    drag(line.run, centerOf(target), {line.number(1), line.number(2)}, line.number(3));
}

void playStick(const Line& line) {
    if (!tiltStick(line.run, {line.number(0), line.number(1)})) fault("no movement stick can be touched");
}

void playKey(const Line& line) {
    const bool down = line.word(1) != "up";
    if (down) requireWord(line, 1, "down");
    setKey(line.run, line.word(0), down);
}

void playRestart(const Line& line) {
    const std::optional<std::string> day = line.optionalWord(0);
    // A bad date must stop here, since parsing it yields nothing and the restart would go ahead as
    // if no day had been given.
    if (day && !Date::parse(*day)) fault(fmt::format("'{}' is no date like 2030-12-31", *day));
    line.run.restart(day ? Date::parse(*day) : std::nullopt);
}

void playPlace(const Line& line) {
    targetOf(line).setPosition({line.number(1), line.number(2), line.number(3)});
}

void playRepeat(const Line& line) {
    // The count is read once, before the first round, so the body cannot change it. Zero or less
    // plays nothing.
    for (int left = roundToInt(line.number(0)); left > 0; --left) line.playBody();
}

void playWhile(const Line& line) {
    const auto [condition, limit] = limitedCondition(line, "max");
    // The condition is judged before each round. With "max 3" the body plays at most three times,
    // and the fault comes only if the condition still holds when judged a fourth time.
    for (int rounds = 0; line.values.judge(condition).holds; ++rounds) {
        if (rounds >= roundToInt(limit))
            fault(fmt::format("{} still holds after {} rounds", joined(condition), rounds));
        line.playBody();
    }
}

void playIf(const Line& line) {
    if (line.values.judge(line.words()).holds) line.playBody();
}

void playExpect(const Line& line) {
    if (const Values::Verdict verdict = line.values.judge(line.words()); !verdict.holds) fault(verdict.complaint);
}

/// What a condition reads may be yet to appear, as it is across a change of scene.
Values::Verdict judgePatiently(const Values& values, Words condition) {
    // Only Missing is turned into a condition that does not hold yet. Other errors go on to the
    // caller and end the wait at once.
    try {
        return values.judge(condition);
    } catch (const Missing& missing) {
        return {false, fmt::format("expected {}, but {}", joined(condition), missing.what())};
    }
}

void playUntil(const Line& line) {
    const auto [condition, seconds] = limitedCondition(line, "within");
    // Judging comes before the frame, so a condition that already holds costs no time. If N frames
    // are allowed, it is judged N + 1 times, the last time after the final frame.
    for (int frames = 0;; ++frames) {
        const Values::Verdict verdict = judgePatiently(line.values, condition);
        if (verdict.holds) return;
        if (frames >= framesIn(seconds)) fault(fmt::format("after {} s: {}", seconds, verdict.complaint));
        line.run.frame();
    }
}

void playShot(const Line& line) {
    // A bare name such as "a.png" has an empty parent path, which cannot be created, so the path
    // is made absolute first.
    const std::filesystem::path file = std::filesystem::absolute(line.word(0));
    std::filesystem::create_directories(file.parent_path());
    line.run.display().saveScreenshot(file);
}

void playMeasure(const Line& line) {
    const bool drawn = line.words().size() == 2;
    if (drawn) requireWord(line, 1, "drawn");
    line.out << measure(line.run, framesIn(line.number(0)), drawn) << std::endl;
}

// The usage text is both the error message and the rule that fits() counts by. Arguments must
// therefore be separated by single spaces, and optional ones each need their own bracket.
constexpr Command kCommands[] = {
    {"wait SECONDS", [](const Line& l) { l.run.frames(framesIn(l.number(0))); }},
    {"press CONTROL [ARG]", [](const Line& l) { press(l.run, controlOf(l)); }},
    {"hold CONTROL [ARG]", [](const Line& l) { hold(l.run, controlOf(l)); }},
    {"release", [](const Line& l) { release(l.run); }},
    {"drag TARGET DX DY SECONDS", playDrag},
    {"stick X Y", playStick},
    {"key NAME down|up", playKey},
    {"walk TARGET SECONDS", [](const Line& l) { walk(l.run, targetOf(l), l.number(1)); }},
    {"aim TARGET", [](const Line& l) { aim(l.run, targetOf(l)); }},
    {"monkey SECONDS [SPARED]", [](const Line& l) { monkey(l.run, l.number(0), l.optionalWord(1)); }},
    {"suspend", [](const Line& l) { l.run.suspend(); }},
    {"restart [DATE]", playRestart},

    {"set VALUE LITERAL...", [](const Line& l) { setField(l.word(0), l.values.evaluate(l.words().subspan(1))); }},
    {"call Type.Operation [ARG]", [](const Line& l) { callOperation(l.word(0), l.optionalWord(1)); }},
    {"send TARGET MESSAGE [ARG]", [](const Line& l) { sendMessage(targetOf(l), l.word(1), l.optionalWord(2)); }},
    {"place TARGET X Y Z", playPlace},
    {"let NAME VALUE...", [](const Line& l) { l.values.remember(l.word(0), l.values.read(l.words().subspan(1))); }},
    {"include FILE", [](const Line& l) { l.playBody(); }},
    {"repeat N", playRepeat},
    {"while VALUE OP LITERAL... max N", playWhile},
    {"if VALUE OP LITERAL...", playIf},

    {"expect VALUE OP LITERAL...", playExpect},
    {"until VALUE OP LITERAL... within SECONDS", playUntil},
    {"print VALUE...", [](const Line& l) { l.out << l.values.read(l.words()) << std::endl; }},
    {"tree [TARGET]", [](const Line& l) { l.out << treeText(l.words().empty() ? nullptr : &targetOf(l)); }},
    {"shot FILE.png", playShot},
    {"measure SECONDS [drawn]", playMeasure},
};

// Each space in the usage stands for one argument, and each bracket lowers the minimum by one.
// "press CONTROL [ARG]" has two spaces and one bracket, so it takes one or two. "print VALUE..."
// takes one or more, as the dots lift the upper limit.
bool fits(std::string_view usage, std::ptrdiff_t arguments) {
    const std::ptrdiff_t listed = std::ranges::count(usage, ' ');
    const bool endless = usage.find("...") != std::string_view::npos;
    return arguments >= listed - std::ranges::count(usage, '[') && (endless || arguments <= listed);
}

}  // namespace

std::optional<std::string> Line::optionalWord(std::size_t index) const {
    return index < words().size() ? std::optional(word(index)) : std::nullopt;
}

float Line::number(std::size_t index) const {
    const std::string text = values.evaluate(words().subspan(index, 1));
    const std::optional<float> parsed = parseFloat(text);
    if (!parsed) fault(fmt::format("expected a number, found '{}'", text));
    return *parsed;
}

const Command& commandFor(const Statement& statement) {
    for (const Command& command : kCommands) {
        // The whole first word must match. A usage without a space, such as "release", is compared
        // in full, because substr() stops at the end of the text.
        if (command.usage.substr(0, command.usage.find(' ')) != statement.command) continue;
        if (fits(command.usage, std::ssize(statement.arguments))) return command;
        // The name has matched, so a wrong count ends the search with the usage as help.
        throw ScriptError(statement.where, fmt::format("expected: {}", command.usage));
    }
    throw ScriptError(statement.where,
                      fmt::format("'{}' is no command; docs/playtest.md lists them", statement.command));
}

}  // namespace playtest
