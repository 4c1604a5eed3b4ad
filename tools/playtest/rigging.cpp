/*
 * Reaches into the scene by name to set fields, call operations and send messages, with arguments
 * that a script gives as text. The text becomes a content node, which the field's type or the
 * operation's own reader turns into a value. References are looked up among the scene's roots,
 * gathered anew for each read because scenes change during a run.
 */
#include "playtest/rigging.h"

#include "engine/scene/world.h"

namespace playtest {
namespace {

Node nodeOf(const std::string& literal) {
    const std::string source = "the argument";
    // Only text that starts with a bracket is parsed. Anything else replaces the text of a dummy
    // node, so punctuation that means something in content stays literal.
    return literal.starts_with('[') ? Node::parse(literal, source) : Node::parse("text", source).withText(literal);
}

std::vector<SceneObject*> sceneRoots() {
    std::vector<SceneObject*> roots;
    for (const auto& [serial, root] : service<World>().roots()) roots.push_back(root);
    return roots;
}

Value valueFor(const Operation& operation, const Argument& argument, SceneObject& object) {
    return argument ? readArgument(operation, *argument, object) : Value();
}

}  // namespace

Value readArgument(const Operation& operation, const std::string& literal, SceneObject& object) {
    if (!operation.readArgument) fault(fmt::format("{} takes no argument", operation.name));
    const std::vector<SceneObject*> roots = sceneRoots();
    return operation.readArgument(nodeOf(literal), {&object, roots});
}

void setField(const std::string& path, const std::string& literal) {
    const Place place = findPlace(path);
    const std::vector<SceneObject*> roots = sceneRoots();
    // Lookups start from the first root here, or from null in an empty scene.
    place.type->load(place.value, nodeOf(literal), {roots.empty() ? nullptr : roots.front(), roots});
}

void callOperation(const std::string& name, const Argument& argument) {
    const Member member = Member::parse(name);
    const Operation& operation = member.operation();
    Component& receiver = member.component();
    // A missing argument arrives as an empty value; the operation itself decides whether it can do
    // without.
    if (!operation.call(receiver, valueFor(operation, argument, receiver.object()))) fault(name + " needs an argument");
}

void sendMessage(SceneObject& target, const std::string& message, const Argument& argument) {
    if (!target.active()) fault(target.path() + " is hidden, and hears nothing");
    bool received = false;
    Value value;
    // Delivers nothing yet: it makes sure that some component receives the message and reads the
    // argument. The single `send` below then reaches the whole object.
    for (int i = 0; i < target.componentCount(); ++i) {
        const Operation* operation = target.component(i).type().findOperation(message);
        if (!operation) continue;
        received = true;
        if (operation->readArgument) value = valueFor(*operation, argument, target);
    }
    if (!received) fault(fmt::format("nothing on {} receives {}", target.path(), message));
    target.send(message, value);
}

}  // namespace playtest
