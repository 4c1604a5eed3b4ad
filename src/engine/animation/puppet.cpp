/*
 * Ties the targets of a graph to the objects below a root and writes the layers' poses to them.
 * The constructor finds each object and records its present state as its rest, so it must run
 * before anything animates them. Parts stand in the order of the graph's targets, and `bare_` and
 * `inPlay_` hold indices into both. Joints that carry nothing are kept apart so that they can be
 * posed separately, and they move over once something is attached.
 */
#include "engine/animation/puppet.h"

#include "engine/animation/rig.h"
#include "engine/content/value_types.h"

namespace engine {
namespace {

SceneObject& findTarget(SceneObject& root, const std::string& name) {
    if (name == ".") return root;
    Ref<SceneObject> found = root.findChild(name);
    // Looked for further down only when findChild has no answer.
    if (!found) found = root.findDescendant(name);
    if (!found) fault("the animation moves '" + name + "', which is not below " + root.name());
    return *found;
}

// A layer without joints moves everything.
bool moves(const AnimationGraph::Layer& layer, SceneObject& root, const SceneObject& object) {
    const auto covers = [&](const std::string& joint) { return object.isWithin(findTarget(root, joint)); };
    return layer.joints.empty() || std::ranges::any_of(layer.joints, covers);
}

// One component or one name that is not a rig joint's, here or anywhere below, is enough to make
// it not bare.
bool isBare(const SceneObject& object) {
    if (object.componentCount() > 0 || !isRigJoint(object.name())) return false;
    for (int i = 0; i < object.childCount(); ++i) {
        if (!isBare(object.child(i))) return false;
    }
    return true;
}

}  // namespace

// Going by the description means that this folder need know neither the canvas nor the renderers.
template <class T>
Puppet::Setting<T> Puppet::Setting<T>::find(const SceneObject& object, std::string_view name) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        Place place;
        // The component's own field goes before one of its material.
        if (const Field* own = component.type().findField(name)) {
            place = own->in(&component);
        } else if (const Field* material = component.type().findField("material")) {
            place = material->type->member(material->locate(&component), name);
        }
        // A field of another type is passed over, and the search goes on with the next component.
        if (place.type == &valueType<T>()) return {component, static_cast<T*>(place.value)};
    }
    return {};
}

Puppet::Puppet(SceneObject& root, const AnimationGraph& graph) {
    parts_.reserve(graph.targets.size());
    for (const AnimationGraph::Target& target : graph.targets) {
        // The index stored below is taken before the part is added, which makes it the part's own.
        // A joint whose visibility is keyed counts as in play even when bare.
        SceneObject& object = findTarget(root, target.name);
        (isBare(object) && !target.channels[Channel::Shown] ? bare_ : inPlay_).push_back(parts_.size());

        Part& part = parts_.emplace_back();
        part.object = object;
        part.channels = target.channels;
        part.rest = {object.localRotation(), object.localPosition(), object.localScale(), kWhite, 1, object.shown()};
        if (part.channels[Channel::Tint] || part.channels[Channel::Opacity]) part.findColoring();
        for (std::size_t layer = 0; layer < graph.layers.size(); ++layer) {
            // One bit for each layer: layers 0 and 2 give 5.
            if (moves(graph.layers[layer], root, object)) part.layers |= 1u << layer;
        }
    }
}

void Puppet::Part::findColoring() {
    color = Setting<Color>::find(*object, "color");
    opacity = Setting<float>::find(*object, "opacity");
    // Fading alone can do with an opacity field, but a tint needs a colour. Without an opacity
    // field the alpha of the colour stands in.
    if (!color.field && (channels[Channel::Tint] || !opacity.field)) {
        fault("the animation colours or fades '" + object->name() + "', which has nothing to colour");
    }
    if (color.field) rest.color = *color.value();
    rest.opacity = opacity.field ? *opacity.value() : rest.color.a;
}

void Puppet::Part::take(const Pose& pose) const {
    SceneObject* target = object.orNull();
    // The object may have gone since the puppet was made.
    if (!target) return;
    if (channels[Channel::Turn]) target->setLocalRotation(pose.rotation);
    if (channels[Channel::Move]) target->setLocalPosition(pose.position);
    if (channels[Channel::Scale]) target->setLocalScale(pose.scale);
    Color* tint = color.value();
    if (channels[Channel::Tint] && tint) *tint = pose.color;
    // Comes after the tint, which would otherwise overwrite the alpha set here.
    if (channels[Channel::Opacity]) {
        if (float* own = opacity.value()) {
            *own = pose.opacity;
        } else if (tint) {
            tint->a = pose.opacity;
        }
    }
    // Set only on a change, because it runs game code, and last, so that this code finds the other
    // channels in place.
    if (channels[Channel::Shown] && target->shown() != pose.shown) target->setShown(pose.shown);
}

void Puppet::pose(Parts which, std::span<const LayerPlayer> layers) {
    // By index: showing an object runs game code, which may bring more into play.
    const std::vector<std::size_t>& targets = which == Parts::Bare ? bare_ : inPlay_;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Part& part = parts_[targets[i]];
        // Starts from rest, and each layer is laid over the result of those before it. A layer
        // without weight is skipped.
        Pose pose = part.rest;
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            if (!(part.layers >> layer & 1) || layers[layer].weight <= 0) continue;
            pose = layers[layer].poseOver(pose, targets[i], part.rest);
        }
        part.take(pose);
    }
}

void Puppet::restBareJoints() {
    for (const std::size_t target : bare_) parts_[target].take(parts_[target].rest);
}

// Moves the bare joints that `joint` lies within, as they all help to place it. False means that
// none was left to move.
bool Puppet::bringIntoPlay(const SceneObject& joint) {
    const auto staysBare = [&](std::size_t target) {
        return !parts_[target].object || !joint.isWithin(*parts_[target].object);
    };
    const auto carriers = std::ranges::stable_partition(bare_, staysBare);
    if (carriers.empty()) return false;
    // `carriers` is a range within `bare_`, so it has to be copied before it is erased.
    inPlay_.insert(inPlay_.end(), carriers.begin(), carriers.end());
    bare_.erase(carriers.begin(), carriers.end());
    return true;
}

void Puppet::lookForLoads() {
    // Walks a copy, because bringIntoPlay takes entries out of `bare_`.
    for (const std::size_t target : std::vector(bare_)) {
        const SceneObject* joint = parts_[target].object.orNull();
        if (joint && !isBare(*joint)) bringIntoPlay(*joint);
    }
}

}  // namespace engine
