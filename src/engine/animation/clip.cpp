/*
 * Reads animation clips from content, and works out an object's pose at a moment. A ClipReader
 * takes a clip's documents from the furthest base to the clip itself, and gathers keys by channel
 * and object, where later ones replace earlier ones. Only `finish` turns them into curves, because
 * any document may still change the loop or the shape. Track::at then applies those curves to an
 * object's rest pose.
 */
#include "engine/animation/clip.h"

#include "engine/animation/bases.h"
#include "engine/base/text.h"
#include "engine/content/value_types.h"

namespace engine {
namespace {

// Indexed by channel number, so the order must match that of Channel's kinds.
constexpr std::array<std::string_view, Channel::kCount> kChannelNames{"turn",  "move",  "scale",
                                                                      "shown", "color", "opacity"};

using Keys = std::vector<Curve::Key>;
/// One channel's keys, by object.
using KeysByObject = std::map<std::string, Keys>;

float readMoment(const Node& entry) {
    const std::optional<float> time = parseFloat(entry.key());
    if (!time || *time < 0 || *time > 1) entry.reject("expected a time from 0 to 1, not '" + entry.key() + "'");
    return *time;
}

// Packs a value of any channel into four numbers, of which Track::at reads back those that the
// channel uses.
Vec4 readKeyValue(const Node& node, int channel) {
    if (channel == Channel::Shown) return Vec4(node.flag() ? 1 : 0);
    if (channel == Channel::Opacity) return Vec4(node.number());
    if (channel == Channel::Tint) {
        const Color color = readValue<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    if (!node.isScalar()) return {readValue<Vec3>(node), 0};
    // A lone number turns about kRight, moves along kUp or scales evenly: a scale of 2 is read as
    // (2, 2, 2), and a move of 2 as twice kUp.
    const Vec3 axes = channel == Channel::Turn ? kRight : channel == Channel::Move ? kUp : Vec3(1);
    return {axes * node.number(), 0};
}

Keys readKeys(const Node& node, int channel) {
    // A value without times is a single key at 0, and so holds for the whole clip.
    if (!node.isMap()) return {{0, readKeyValue(node, channel)}};
    Keys keys;
    for (const Node& entry : node.entries()) keys.push_back({readMoment(entry), readKeyValue(entry, channel)});
    return keys;
}

/// The name of the same joint on the other side, or the name itself.
std::string twinOf(const std::string& name) {
    // Only the start of the name counts: "LeftHand" gives "RightHand", while "Head" gives "Head".
    constexpr std::string_view kLeftSide = "Left", kRightSide = "Right";
    if (name.starts_with(kLeftSide)) return std::string(kRightSide) + name.substr(kLeftSide.size());
    if (name.starts_with(kRightSide)) return std::string(kLeftSide) + name.substr(kRightSide.size());
    return name;
}

// Mirrors left and right, across the x axis: a move changes sign in x, and a turn in y and z.
// Scale, visibility, color and opacity stay the same. Half a cycle later, a key at 0.75 lands on
// 0.25, so the keys may no longer be in order of time.
Keys reflected(Keys keys, int channel, bool halfCycleLater) {
    for (Curve::Key& key : keys) {
        if (channel == Channel::Turn) key.value *= Vec4(1, -1, -1, 1);
        if (channel == Channel::Move) key.value.x = -key.value.x;
        if (halfCycleLater) key.time = std::fmod(key.time + 0.5f, 1.0f);
    }
    return keys;
}

// Tries the narrowest reading first: "3" is a whole number, "3.5" a fraction, and what is neither
// a number nor a flag stays text. Whole numbers must come before fractions, or "3" would become
// one.
Value readArgument(std::string_view text) {
    if (text.empty()) return {};
    if (const auto whole = parseInt(text)) return *whole;
    if (const auto number = parseFloat(text)) return *number;
    if (const auto flag = parseBool(text)) return *flag;
    return std::string(text);
}

/// Lays a clip's documents over one another, the bases first.
class ClipReader {
public:
    void read(const Node& node) {
        node.allowOnly({"base", "flip", "length", "loop", "linear", "mirror", "travel", "events", "turn", "move",
                        "scale", "shown", "color", "opacity"});
        readTiming(node);
        const Node* flip = node.find("flip");
        for (int channel = 0; channel < Channel::kCount; ++channel) {
            // The swap comes before this document's own keys are read, so it turns over only what
            // the bases laid down.
            if (flip && flip->flag()) swapSides(channel);
            if (const Node* objects = node.find(kChannelNames[channel])) {
                readChannel(*objects, channel, node.find("mirror"));
            }
        }
    }

    // To be called once, after the last document, since it moves the clip out. Visibility always
    // steps, as there is nothing between shown and hidden.
    Clip finish() {
        for (int channel = 0; channel < Channel::kCount; ++channel) {
            const Curve::Shape shape = channel == Channel::Shown ? Curve::Shape::Stepped : shape_;
            for (const auto& [object, keys] : keys_[channel]) {
                clip_.tracks[object].curves[channel] = Curve(keys, shape, clip_.loops);
            }
        }
        return std::move(clip_);
    }

private:
    // Touches only what the document names, so the rest keeps the bases' values. A list of events
    // replaces the bases' list as a whole.
    void readTiming(const Node& node) {
        if (const Node* length = node.find("length")) {
            clip_.length = length->number();
            if (clip_.length <= 0) length->reject("expected a length above 0");
        }
        if (const Node* loop = node.find("loop")) clip_.loops = loop->flag();
        if (const Node* linear = node.find("linear")) {
            shape_ = linear->flag() ? Curve::Shape::Linear : Curve::Shape::Smooth;
        }
        if (const Node* travel = node.find("travel")) clip_.travel = readValue<Vec3>(*travel);
        if (const Node* events = node.find("events")) clip_.events = ClipEvent::readAll(*events);
    }

    void swapSides(int channel) {
        // Built apart, because a left and a right joint trade places, and the first one written
        // back would overwrite the other.
        KeysByObject swapped;
        for (const auto& [object, keys] : keys_[channel]) swapped[twinOf(object)] = reflected(keys, channel, false);
        keys_[channel] = std::move(swapped);
    }

    void readChannel(const Node& objects, int channel, const Node* mirror) {
        const bool alternates = mirror && mirror->text() == "alternate";
        if (mirror && !alternates && mirror->text() != "together") mirror->reject("expected alternate or together");
        for (const Node& object : objects.entries()) {
            // Replaces the bases' keys for this object and channel as a whole. The reference stays
            // valid while the twin is added below, as a map does not move its entries.
            const Keys& keys = keys_[channel][object.key()] = readKeys(object, channel);
            const std::string twin = twinOf(object.key());
            // Keys written for the twin in the same channel win over mirrored ones. A joint
            // without a side is its own twin, so it is always found here and never mirrored.
            if (mirror && !objects.find(twin)) keys_[channel][twin] = reflected(keys, channel, alternates);
        }
    }

    Clip clip_;
    Curve::Shape shape_ = Curve::Shape::Smooth;
    std::array<KeysByObject, Channel::kCount> keys_;
};

}  // namespace

Channels Track::keyed() const {
    Channels channels;
    for (int channel = 0; channel < Channel::kCount; ++channel) channels[channel] = !curves[channel].empty();
    return channels;
}

// Turn, move and scale build on the rest pose, while visibility, opacity and color replace it. A
// rest scale of 2 with a key of 1.5 gives 3. A channel without keys leaves the rest value.
Pose Track::at(float time, const Pose& rest) const {
    const auto has = [&](Channel::Kind channel) { return !curves[channel].empty(); };
    const auto value = [&](Channel::Kind channel) { return curves[channel].at(time); };
    Pose pose = rest;
    if (has(Channel::Turn)) pose.rotation *= fromAngles(Vec3(value(Channel::Turn)));
    if (has(Channel::Move)) pose.position += Vec3(value(Channel::Move));
    if (has(Channel::Scale)) pose.scale *= Vec3(value(Channel::Scale));
    if (has(Channel::Shown)) pose.shown = value(Channel::Shown).x != 0;
    if (has(Channel::Opacity)) pose.opacity = value(Channel::Opacity).x;
    if (has(Channel::Tint)) {
        const Vec4 tint = value(Channel::Tint);
        pose.color = {tint.x, tint.y, tint.z, tint.w};
    }
    return pose;
}

std::vector<ClipEvent> ClipEvent::readAll(const Node& events) {
    std::vector<ClipEvent> all;
    for (const Node& entry : events.entries()) {
        // One moment may hold several events, which share its time.
        for (const Node* event : entry.oneOrMany()) {
            const std::string& text = event->text();
            // "step 3" gives the message "step" and the whole number 3. Without a space the name
            // runs to the end of the text, and the argument is empty.
            const std::size_t nameEnd = std::min(text.find(' '), text.size());
            all.push_back({readMoment(entry), text.substr(0, nameEnd), readArgument(trimmed(text.substr(nameEnd)))});
        }
    }
    return all;
}

Clip Clip::fromContent(const Node& node) {
    ClipReader reader;
    readWithBases(node, [&](const Node& document) { reader.read(document); });
    return reader.finish();
}

}  // namespace engine
