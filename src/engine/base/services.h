#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Everything of which one exists per run: the engine's systems, and what game code would otherwise keep in
/// globals. There is one Services at a time, owned by the Game, so every test starts clean.
class Services {
public:
    Services();
    ~Services();  ///< Ends the services, the youngest first.
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& current() { return *current_; }

    template <class T>
    T* find() const {
        const std::size_t index = indexOf<T>();
        return index < byType_.size() ? static_cast<T*>(byType_[index]) : nullptr;
    }

    /// Makes `instance` the run's T. This is how a test puts a fake in place of the outside world.
    template <class T>
    T& provide(std::shared_ptr<T> instance) {
        T& provided = *instance;
        adopt(indexOf<T>(), std::move(instance));
        return provided;
    }

private:
    template <class T>
    static std::size_t indexOf() {
        static const std::size_t index = nextIndex();
        return index;
    }
    static std::size_t nextIndex();
    void adopt(std::size_t index, std::shared_ptr<void> instance);

    static inline Services* current_ = nullptr;
    std::vector<void*> byType_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> byAge_;
};

[[noreturn]] void missingServiceFault(const std::type_info& type);

/// The run's T, made on first use. A T that is abstract or needs arguments must have been provided.
template <class T>
T& service() {
    if (T* found = Services::current().find<T>()) [[likely]] {
        return *found;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Services::current().provide(std::make_shared<T>());
    } else {
        missingServiceFault(typeid(T));
    }
}

}  // namespace engine
