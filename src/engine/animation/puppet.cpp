#include "engine/animation/puppet.h"

#include "engine/animation/rig.h"
#include "engine/content/value_types.h"

namespace engine {
namespace {

SceneObject& findTarget(SceneObject& root, const std::string& name) {
    if (name == ".") return root;
    Ref<SceneObject> found = root.findChild(name);
    if (!found) found = root.findDescendant(name);
    if (!found) fault("the animation moves '" + name + "', which is not below " + root.name());
    return *found;
}

bool moves(const AnimationGraph::Layer& layer, SceneObject& root, const SceneObject& object) {
    const auto covers = [&](const std::string& joint) { return object.isWithin(findTarget(root, joint)); };
    return layer.joints.empty() || std::ranges::any_of(layer.joints, covers);
}

bool isBare(const SceneObject& object) {
    if (object.componentCount() > 0 || !isRigJoint(object.name())) return false;
    for (int i = 0; i < object.childCount(); ++i) {
        if (!isBare(object.child(i))) return false;
    }
    return true;
}

}  // namespace

template <class T>
T* Puppet::Setting::value() const {
    return component ? static_cast<T*>(field->locate(component.orNull())) : nullptr;
}

Puppet::Puppet(SceneObject& root, const AnimationGraph& graph) {
    parts_.reserve(graph.targets.size());
    for (const AnimationGraph::Target& target : graph.targets) {
        SceneObject& object = findTarget(root, target.name);
        (isBare(object) && !target.channels[Channel::Shown] ? bare_ : inPlay_).push_back(parts_.size());

        Part& part = parts_.emplace_back();
        part.object = object;
        part.channels = target.channels;
        part.rest = {object.localRotation(), object.localPosition(), object.localScale(), kWhite, 1, object.shown()};
        if (part.channels[Channel::Tint] || part.channels[Channel::Opacity]) part.findColoring();
        for (std::size_t layer = 0; layer < graph.layers.size(); ++layer) {
            if (moves(graph.layers[layer], root, object)) part.layers |= 1u << layer;
        }
    }
}

// Whatever describes a `color` or an `opacity` can be keyed, so this folder need not know the canvas or the renderers.
void Puppet::Part::findColoring() {
    const auto find = [&](std::string_view name, const ValueType& type) -> Setting {
        for (int i = 0; i < object->componentCount(); ++i) {
            const Field* field = object->component(i).type().findField(name);
            if (field && field->type == &type) return {object->component(i), field};
        }
        return {};
    };
    color = find("color", valueType<Color>());
    opacity = find("opacity", valueType<float>());
    if (!color.field && (channels[Channel::Tint] || !opacity.field)) {
        fault("the animation colours or fades '" + object->name() + "', which has nothing to colour");
    }
    if (color.field) rest.color = *color.value<Color>();
    rest.opacity = opacity.field ? *opacity.value<float>() : rest.color.a;
}

void Puppet::Part::take(const Pose& pose) const {
    SceneObject* target = object.orNull();
    if (!target) return;
    if (channels[Channel::Turn]) target->setLocalRotation(pose.rotation);
    if (channels[Channel::Move]) target->setLocalPosition(pose.position);
    if (channels[Channel::Scale]) target->setLocalScale(pose.scale);
    Color* tint = color.value<Color>();
    if (channels[Channel::Tint] && tint) *tint = pose.color;
    if (channels[Channel::Opacity]) {
        if (float* own = opacity.value<float>()) {
            *own = pose.opacity;
        } else if (tint) {
            tint->a = pose.opacity;
        }
    }
    if (channels[Channel::Shown] && target->shown() != pose.shown) target->setShown(pose.shown);
}

void Puppet::pose(Parts which, std::span<const LayerPlayer> layers) {
    // By index: showing an object runs game code, which may bring more into play.
    const std::vector<std::size_t>& targets = which == Parts::Bare ? bare_ : inPlay_;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Part& part = parts_[targets[i]];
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

bool Puppet::bringIntoPlay(const SceneObject& joint) {
    const auto staysBare = [&](std::size_t target) {
        return !parts_[target].object || !joint.isWithin(*parts_[target].object);
    };
    const auto carriers = std::ranges::stable_partition(bare_, staysBare);
    if (carriers.empty()) return false;
    inPlay_.insert(inPlay_.end(), carriers.begin(), carriers.end());
    bare_.erase(carriers.begin(), carriers.end());
    return true;
}

void Puppet::lookForLoads() {
    for (const std::size_t target : std::vector(bare_)) {
        const SceneObject* joint = parts_[target].object.orNull();
        if (joint && !isBare(*joint)) bringIntoPlay(*joint);
    }
}

}  // namespace engine
