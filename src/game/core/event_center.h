#pragma once

#include <any>
#include <map>

#include "game/prelude.h"

enum class EventCentType {
    LevelUP,
    GameOver,
    MESSION_UI,        ///< With the mission board's text.
    COUCH,             ///< With whether something is in the brute's grab zone.
    MsgBord,           ///< With the survival arena's status text.
    TowerLevelUpBord,  ///< With whether a break between waves has begun.
    PLAYER_TIPS_UI,    ///< With a pickup's tip text.
};

/// A method of one component. Two that were built from the same receiver and method are equal.
template <class... Args>
class CallBack {
public:
    template <class Receiver, class Method>
    CallBack(Receiver& receiver, Method method)
        : receiver_(receiver),
          method_(method),
          call_([](Component& to, const std::any& held, const Args&... args) {
              (static_cast<Receiver&>(to).*std::any_cast<Method>(held))(args...);
          }),
          sameMethod_([](const std::any& mine, const std::any& other) {
              return other.type() == typeid(Method) && std::any_cast<Method>(mine) == std::any_cast<Method>(other);
          }) {}

    /// Does nothing once the receiver is gone.
    void operator()(const Args&... args) const {
        if (receiver_) call_(*receiver_, method_, args...);
    }
    bool operator==(const CallBack& other) const {
        return receiver_ == other.receiver_ && sameMethod_(method_, other.method_);
    }

private:
    Ref<Component> receiver_;
    std::any method_;
    void (*call_)(Component&, const std::any&, const Args&...);
    bool (*sameMethod_)(const std::any&, const std::any&);
};

template <class Receiver, class Owner, class... Args>
CallBack(Receiver&, void (Owner::*)(Args...)) -> CallBack<std::remove_cvref_t<Args>...>;

/// The run's table of who listens to which event. All listeners of one event take the same arguments; a listener or
/// a broadcast that does not is a Fault. Broadcasts are plain calls, in the order of subscribing.
class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventCentType type, const CallBack<Args...>& callBack) {
        std::any& entry = table()[type];
        if (!entry.has_value()) entry = Listeners<Args...>();
        auto* listeners = std::any_cast<Listeners<Args...>>(&entry);
        if (!listeners) failToAdd(type, entry.type(), typeid(Listeners<Args...>));
        listeners->push_back(callBack);
    }

    template <class... Args>
    static void RemoveListener(EventCentType type, const CallBack<Args...>& callBack) {
        auto& listeners = std::any_cast<Listeners<Args...>&>(entryToRemoveFrom(type, typeid(Listeners<Args...>)));
        const auto last = std::find(listeners.rbegin(), listeners.rend(), callBack);
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
        if (listeners.empty()) table().erase(type);
    }

    /// Pass a text as a std::string.
    template <class... Args>
    static void Broadcast(EventCentType type, const Args&... args) {
        const auto entry = table().find(type);
        if (entry == table().end()) return;
        const auto* listeners = std::any_cast<Listeners<Args...>>(&entry->second);
        if (!listeners) failToBroadcast(type);
        // A copy, since a listener may subscribe or unsubscribe.
        for (const auto& listener : Listeners<Args...>(*listeners)) listener(args...);
    }

private:
    template <class... Args>
    using Listeners = List<CallBack<Args...>>;
    using Table = std::map<EventCentType, std::any>;

    static Table& table();
    static std::any& entryToRemoveFrom(EventCentType type, const std::type_info& offered);
    [[noreturn]] static void failToAdd(EventCentType type, const std::type_info& stored, const std::type_info& offered);
    [[noreturn]] static void failToBroadcast(EventCentType type);

    Table m_EventTable;
};

/// A component's subscriptions, which end with it:
///
///     subscriptions_.add(EventCentType::LevelUP, *this, &RankUpPanel::Show);
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() {
        for (const auto& remove : removals_) remove();
    }

    template <class Receiver, class Method>
    void add(EventCentType type, Receiver& receiver, Method method) {
        const CallBack callBack(receiver, method);
        EventCenter::AddListener(type, callBack);
        removals_.push_back([type, callBack] { EventCenter::RemoveListener(type, callBack); });
    }

private:
    std::vector<std::function<void()>> removals_;
};
