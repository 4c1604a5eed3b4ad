// Reads the bindings of an Event from content.

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/registry.h"

namespace engine::detail {
namespace {

// Asks matches, a dynamic_cast, instead of comparing types, so a call that names a base type also
// finds a component derived from it.
Component* firstOfType(SceneObject& tree, const TypeInfo& type) {
    for (Component* component : tree.componentsBelow(SceneObject::Search::All)) {
        if (type.matches(*component)) return component;
    }
    return nullptr;
}

/// "[object:]Type.Operation", with its argument's text.
Binding readCall(const Node& node, std::string call, const std::string& argument, const LoadContext& context) {
    SceneObject* on = nullptr;
    // "Gate:Door.Open" resolves "Gate" and leaves "Door.Open". The search then stays in that
    // object's tree; without a prefix it is left to context.nearest.
    if (const std::size_t colon = call.find(':'); colon != std::string::npos) {
        on = context.resolve(node.withText(call.substr(0, colon)));
        call.erase(0, colon + 1);
    }
    const std::size_t dot = call.rfind('.');
    if (dot == std::string::npos) node.reject("expected Type.Operation, show, hide, toggle or choose");

    const TypeInfo& type = service<Registry>().named(call.substr(0, dot));
    const auto search = [&](SceneObject& tree) { return firstOfType(tree, type); };
    Component* receiver = on ? search(*on) : context.nearest<Component>(search);
    if (!receiver) node.reject(fmt::format("there is no {} to call", type.name));

    // Looked up on the receiver's own type, not on the type named in the call, so an operation
    // that only the derived type describes can be called through its base's name.
    Binding binding{.target = receiver, .operation = receiver->type().findOperation(call.substr(dot + 1))};
    if (!binding.operation) node.reject(fmt::format("{} has no operation \"{}\"", type.name, call.substr(dot + 1)));
    if (argument.empty()) return binding;
    if (!binding.operation->readArgument) node.reject(fmt::format("{} takes no argument", call));
    // A binding is one scalar, so a list inside it is still plain text: "[1, 2, 3]" has to be
    // parsed again to become a list node. Other arguments stay scalars that report the binding's
    // own place.
    const Node value = argument.starts_with('[') ? Node::parse(argument, call) : node.withText(argument);
    binding.argument = binding.operation->readArgument(value, context);
    return binding;
}

Binding readBinding(const Node& node, const LoadContext& context) {
    const std::string& text = node.text();
    // Without a space this is the whole length, which leaves rest empty. "show Door" splits at 4
    // into "show" and "Door".
    const std::size_t space = std::min(text.find(' '), text.size());
    const std::string verb = text.substr(0, space);
    const std::string rest(trimmed(std::string_view(text).substr(space)));

    const auto onObject = [&](Binding::Kind kind) { return Binding{kind, context.resolve(node.withText(rest))}; };
    if (verb == "show") return onObject(Binding::Kind::Show);
    if (verb == "hide") return onObject(Binding::Kind::Hide);
    if (verb == "toggle") return onObject(Binding::Kind::Toggle);
    // A first word that is no verb is itself the call, and rest is its argument.
    if (verb != "choose") return readCall(node, verb, rest, context);

    const List<std::string> words = split(rest, ' ');
    if (words.count() != 2) node.reject("expected choose KEY VALUE");
    // "choose door open" gives the key "door" and the argument "open".
    return {.kind = Binding::Kind::Choose, .argument = words[1], .key = words[0]};
}

class EventType final : public Copyable<AnyEvent> {
    void load(void* value, const Node& node, const LoadContext& context) const override {
        // Loading replaces earlier bindings and does not add to them.
        as(value).bindings.clear();
        for (const Node* entry : node.oneOrMany()) {
            if (isNone(*entry)) continue;
            loadFor(*entry, [&] { as(value).bindings.push_back(readBinding(*entry, context)); });
        }
    }
    /// Listeners belong to the original, so a clone gets only the bindings.
    void copy(void* to, const void* from) const override { as(to).bindings = as(from).bindings; }
    std::string text(const void* value) const override { return fmt::format("{} bindings", as(value).bindings.size()); }
    // A binding can hold two references, its target and an object as its argument. Both have to be
    // visited, or whoever follows references through this type would miss one.
    void visitRefs(void* value, const RefVisitor& visit) const override {
        for (Binding& binding : as(value).bindings) {
            visit(binding.target);
            if (auto* object = std::get_if<Ref<SceneObject>>(&binding.argument)) visit(*object);
        }
    }
};

}  // namespace

const ValueType& typeFor(AnyEvent*) {
    return theOne<EventType>();
}

}  // namespace engine::detail
