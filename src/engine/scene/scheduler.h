#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace engine {

/// Keeps the routines and delayed calls, and runs those that are due in the order in which they were started.
class Scheduler {
public:
    enum class Moment { Frame, FrameEnd };
    enum class Kind { Routine, Call };

    Task start(Component& owner, Routine routine);
    /// Repeats every `period` seconds, if that is above 0.
    Task callLater(Entity& owner, float seconds, float period, std::function<void()> call);

    bool running(std::uint64_t id) const;
    void stop(std::uint64_t id);
    void stopAll(const Entity& owner, Kind kind);

    void run(Moment moment);
    /// Frees what has ended. This comes before objects are freed, so a routine's locals never outlive its component.
    void sweep();
    int count() const { return static_cast<int>(jobs_.size()); }

private:
    struct Job {
        std::uint64_t id = 0;
        Wait::Kind waitsFor = Wait::Kind::Scaled;
        double due = 0;
        std::int64_t beganInFrame = 0;
        bool stopped = false;
        AnyRef owner;

        Routine routine;
        const SceneObject* object = nullptr;  ///< A routine's; good while the owner is.
        std::uint32_t deactivations = 0;

        std::function<void()> call;
        float period = 0;

        bool ended() const;
        void await(const Wait& what);
        void advance();
    };

    Job& addJob(Entity& owner);
    Job* find(std::uint64_t id) const;

    std::vector<std::unique_ptr<Job>> jobs_;  ///< By rising id.
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
