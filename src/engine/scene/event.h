#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/value.h"

namespace engine {

struct Operation;

/// One action that content attaches to an event. See "Bindings" in docs/content.md.
struct Binding {
    enum class Kind { Call, Show, Hide, Toggle, Choose };

    Kind kind = Kind::Call;
    AnyRef target;  ///< The component to call, or the object to show or hide.
    const Operation* operation = nullptr;
    Value argument;   ///< Given in content; without one a call gets the event's own value.
    std::string key;  ///< The scene key that Choose sets to the argument.

    void run(const Value& eventValue) const;
};

/// An Event without the type of its value.
class AnyEvent {
public:
    List<Binding> bindings;

    /// Drops the bindings and the listeners.
    void clear();

protected:
    void addListener(Component& owner, std::function<void(const Value&)> call);
    void raise(const Value& value) const;

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(const Value&)> call;
    };
    std::vector<Listener> listeners_;
};

/// Something that a component announces, with no value or one: a click, a slider's change. Content's bindings run
/// first, then the listeners in the order in which they came. A listener goes with the component that gave it.
template <class... T>
class Event : public AnyEvent {
public:
    void listen(Component& owner, std::function<void(T...)> call) {
        addListener(owner, [call = std::move(call)]([[maybe_unused]] const Value& v) { call(std::get<T>(v)...); });
    }
    void operator()(T... value) const { raise(Value(value...)); }
};

}  // namespace engine
