/*
 * Carries out what content and components have attached to an event. raise runs the bindings and
 * then the listeners, all from a copy, so a clear or a new listener during a raise counts only
 * from the next one.
 */
#include "engine/scene/event.h"

#include "engine/content/scenes.h"
#include "engine/content/type_info.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Binding::run(const Value& eventValue) const {
    if (kind == Kind::Choose) {
        // Choose needs no target, so it comes before the check for one. An argument that holds no
        // string makes std::get throw.
        scenes().keys[key] = std::get<std::string>(argument);
    } else if (!target) {
        return;
    } else if (kind == Kind::Call) {
        auto& receiver = static_cast<Component&>(*target.entity());
        const Value& value = std::holds_alternative<std::monostate>(argument) ? eventValue : argument;
        guarded(receiver, [&] { operation->call(receiver, value); });
    } else {
        auto& object = static_cast<SceneObject&>(*target.entity());
        object.setShown(kind == Kind::Toggle ? !object.shown() : kind == Kind::Show);
    }
}

void AnyEvent::clear() {
    bindings.clear();
    listeners_.clear();
}

void AnyEvent::addListener(Component& owner, std::function<void(const Value&)> call) {
    // Listeners of removed components are swept out here, so the list does not keep growing with
    // dead entries.
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, std::move(call)});
}

void AnyEvent::raise(const Value& value) const {
    // What runs may rewire this very event.
    const AnyEvent wiring = *this;
    for (const Binding& binding : wiring.bindings) binding.run(value);
    for (const Listener& listener : wiring.listeners_) {
        // Checked just before each call, since something that ran earlier in this raise may have
        // removed the owner.
        if (listener.owner) guarded(*listener.owner, [&] { listener.call(value); });
    }
}

}  // namespace engine
