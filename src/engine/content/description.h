#pragma once

#include "engine/content/value_types.h"

namespace engine {

namespace detail {

/// How a Value carries a parameter of type P.
template <class P>
using Carried = std::conditional_t<std::is_enum_v<P>, int, P>;

/// The parameter of an operation, or void.
template <class R, class C>
void parameterOf(R (C::*)());
template <class R, class C>
void parameterOf(R (C::*)() const);
template <class R, class C, class P>
std::remove_cvref_t<P> parameterOf(R (C::*)(P));

}  // namespace detail

/// The one list of a type's fields and by-name operations. It drives loading, cloning, named messages, animation
/// events, bindings and the playtest tool.
///
///     void Decoy::describe(Description<Decoy>& d) {
///         d.extends<Target>();
///         SETTINGS(d, restTime, puff);  // set by content, copied to clones
///         STATE(d, hitsTaken);          // only looked at, by tests and scripts
///         OPERATIONS(d, BeAttack);      // no parameter, or one that a Value can carry
///         d.expects("a rest time above 0", [](const Decoy& decoy) { return decoy.restTime > 0; });
///     }
template <class T>
class Description {
public:
    using Self = T;

    explicit Description(TypeInfo& info) : info_(info) {}

    /// Takes over what a base component describes. Call it first.
    template <std::derived_from<Component> Base>
    void extends() {
        const TypeInfo& base = typeOf<Base>();
        info_.fields = base.fields;
        info_.operations = base.operations;
        info_.expectations = base.expectations;
        info_.afterLoad = base.afterLoad;
    }

    template <auto Member>
    void field(std::string_view name, bool isSetting) {
        using Type = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        const auto locate = [](void* instance) -> void* { return &(self(instance).*Member); };
        info_.fields.push_back({name, &valueType<Type>(), locate, isSetting});
    }

    /// Pick one of several overloads with `d.operation<static_cast<void (T::*)(int)>(&T::Hit)>("Hit")`.
    /// An operation that is a routine gets started.
    template <auto Method>
    void operation(std::string_view name) {
        using P = decltype(detail::parameterOf(Method));
        if constexpr (std::is_void_v<P>) {
            info_.operations.push_back({name, [](Component& c, const Value&) { return invoke<Method>(c); }, nullptr});
        } else {
            info_.operations.push_back({name, &invokeWith<Method, P>, &readArgument<P>});
        }
    }

    /// A rule for what content may say, checked once everything that it refers to is loaded.
    void expects(std::string_view what, bool (*holds)(const T&)) {
        info_.expectations.push_back({what, [holds](const void* at) { return holds(self(const_cast<void*>(at))); }});
    }

    /// Lets a record work out what follows from its fields, once they are loaded. A Fault from it rejects the content.
    void afterLoad(void (T::*prepare)()) {
        info_.afterLoad = [prepare](void* instance) { (self(instance).*prepare)(); };
    }

private:
    static T& self(void* instance) {
        if constexpr (std::derived_from<T, Component>) {
            return static_cast<T&>(*static_cast<Component*>(instance));
        } else {
            return *static_cast<T*>(instance);
        }
    }

    template <auto Method, class... Args>
    static bool invoke(Component& receiver, Args... args) {
        T& target = static_cast<T&>(receiver);
        if constexpr (std::is_same_v<decltype((target.*Method)(args...)), Routine>) {
            receiver.start((target.*Method)(args...));
        } else {
            static_cast<void>((target.*Method)(args...));
        }
        return true;
    }

    template <auto Method, class P>
    static bool invokeWith(Component& receiver, const Value& value) {
        if (const auto* given = std::get_if<detail::Carried<P>>(&value)) {
            return invoke<Method>(receiver, static_cast<P>(*given));
        }
        // A receiver of a number gets 0 when no value was sent.
        constexpr bool isNumber = std::is_same_v<P, int> || std::is_same_v<P, float>;
        return isNumber && std::holds_alternative<std::monostate>(value) && invoke<Method>(receiver, P());
    }

    template <class P>
    static Value readArgument(const Node& node, const LoadContext& context) {
        return static_cast<detail::Carried<P>>(readValue<P>(node, context));
    }

    TypeInfo& info_;
};

TypeInfo undescribedType(const std::type_info& type);

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo described = [] {
        TypeInfo info = undescribedType(typeid(T));
        if constexpr (std::derived_from<T, Component>) {
            info.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>) {
                info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            }
        }
        if constexpr (detail::Described<T>) {
            Description<T> description(info);
            T::describe(description);
        }
        return info;
    }();
    return described;
}

}  // namespace engine

#define SETTINGS(d, ...) DESCRIBE_EACH(DESCRIBE_SETTING, d, __VA_ARGS__)
#define STATE(d, ...) DESCRIBE_EACH(DESCRIBE_STATE, d, __VA_ARGS__)
#define OPERATIONS(d, ...) DESCRIBE_EACH(DESCRIBE_OPERATION, d, __VA_ARGS__)

// The machinery that applies one of the next three to each of up to 64 names.
#define DESCRIBE_SETTING(d, name) d.template field<&std::remove_reference_t<decltype(d)>::Self::name>(#name, true)
#define DESCRIBE_STATE(d, name) d.template field<&std::remove_reference_t<decltype(d)>::Self::name>(#name, false)
#define DESCRIBE_OPERATION(d, name) d.template operation<&std::remove_reference_t<decltype(d)>::Self::name>(#name)
#define DESCRIBE_EACH(how, d, ...) (DESCRIBE_RESCAN(DESCRIBE_STEP(how, d, __VA_ARGS__)))
#define DESCRIBE_STEP(how, d, name, ...) how(d, name) __VA_OPT__(, DESCRIBE_NEXT DESCRIBE_CALL(how, d, __VA_ARGS__))
#define DESCRIBE_NEXT() DESCRIBE_STEP
#define DESCRIBE_CALL ()
#define DESCRIBE_RESCAN(...) DESCRIBE_RESCAN16(DESCRIBE_RESCAN16(DESCRIBE_RESCAN16(DESCRIBE_RESCAN16(__VA_ARGS__))))
#define DESCRIBE_RESCAN16(...) DESCRIBE_RESCAN4(DESCRIBE_RESCAN4(DESCRIBE_RESCAN4(DESCRIBE_RESCAN4(__VA_ARGS__))))
#define DESCRIBE_RESCAN4(...) DESCRIBE_RESCAN1(DESCRIBE_RESCAN1(DESCRIBE_RESCAN1(DESCRIBE_RESCAN1(__VA_ARGS__))))
#define DESCRIBE_RESCAN1(...) __VA_ARGS__
