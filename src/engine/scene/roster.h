#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/services.h"

namespace engine {

/// The live components of one kind, in the order in which they joined: what a system walks each frame.
/// A component joins in onEnable and leaves in onDisable, and both may happen during a walk.
template <class T>
class Roster {
public:
    void join(T& member) {
        if (walks_ == 0 && members_.size() > 2 * places_.size()) closeGaps();
        if (places_.try_emplace(&member, members_.size()).second) members_.push_back(&member);
    }

    void leave(T& member) {
        if (auto place = places_.extract(&member)) members_[place.mapped()] = nullptr;
    }

    int count() const { return static_cast<int>(places_.size()); }

    /// Those who join meanwhile wait for the next walk.
    template <class F>
    void forEach(F&& visit) {
        struct Walking {
            int& walks;
            ~Walking() { --walks; }
        } walking{++walks_};
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    void closeGaps() {
        std::erase(members_, nullptr);
        for (std::size_t i = 0; i < members_.size(); ++i) places_[members_[i]] = i;
    }

    std::vector<T*> members_;
    std::unordered_map<const T*, std::size_t> places_;
    int walks_ = 0;
};

template <class T>
Roster<T>& roster() {
    return service<Roster<T>>();
}

}  // namespace engine
