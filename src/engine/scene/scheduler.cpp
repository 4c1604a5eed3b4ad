/*
 * Runs routines and delayed calls as jobs in one list. Starting a routine runs its first stretch
 * at once, while a delayed call only gets a due time; after that, run advances each job that is
 * due at the given moment by one step. Stopping merely marks a job, and ended ones stay in the
 * list until sweep frees them. Since run keeps an index into the list and a reference to the job
 * it advances, sweep must not be called from inside a job.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

const Wait* Routine::resume() {
    promise_type& promise = handle_.promise();
    for (;;) {
        // The innermost routine goes first, and its wait becomes the wait of the whole chain. When
        // it ends, the outer one goes on in this same call, without losing a frame.
        if (promise.inner) {
            if (const Wait* waiting = promise.inner->resume()) return waiting;
            promise.inner = nullptr;
        }
        handle_.resume();
        if (handle_.done()) return nullptr;
        if (!promise.inner) return &promise.waitingFor;
    }
}

bool Task::running() const {
    return service<Scheduler>().running(id_);
}

void Task::stop() {
    service<Scheduler>().stop(id_);
}

bool Scheduler::Job::ended() const {
    // Comparing counts catches an object that was hidden and shown again between two runs. Delayed
    // calls leave object empty, so deactivation does not end them.
    return stopped || !owner || (object && object->deactivations() != deactivations);
}

void Scheduler::Job::await(const Wait& what) {
    const Clock& clock = service<Clock>();
    waitsFor = what.kind;
    due = (what.kind == Wait::Kind::Scaled ? clock.now : clock.realNow()) + what.seconds;
    beganInFrame = clock.frame;
}

void Scheduler::Job::advance() {
    const Entity& culprit = *owner.entity();
    if (routine) {
        const Wait* next = nullptr;
        guarded(culprit, [&] { next = routine.resume(); });
        if (next) return await(*next);
        stopped = true;
    } else {
        stopped = period <= 0;
        // Counted from the last due time and not from now, so lateness does not add up: with a
        // period of 1, a call due at 5 that runs at 5.02 is next due at 6.
        due += period;
        guarded(culprit, call);
    }
}

Scheduler::Job& Scheduler::addJob(Entity& owner) {
    Job& job = *jobs_.emplace_back(std::make_unique<Job>());
    // Ids rise and jobs are appended, which keeps the list sorted for the binary search in find.
    job.id = nextId_++;
    job.owner = &owner;
    return job;
}

Task Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().active()) return {};
    Job& job = addJob(owner);
    job.routine = std::move(routine);
    job.object = &owner.object();
    job.deactivations = job.object->deactivations();
    // The count is noted before this first stretch, so a routine that hides its own object there
    // is already ended.
    job.advance();
    return Task(job.id);
}

Task Scheduler::callLater(Entity& owner, float seconds, float period, std::function<void()> call) {
    Job& job = addJob(owner);
    job.call = std::move(call);
    job.period = period;
    job.await(wait(seconds));
    return Task(job.id);
}

Scheduler::Job* Scheduler::find(std::uint64_t id) const {
    const auto found = std::ranges::lower_bound(jobs_, id, {}, [](const auto& job) { return job->id; });
    return found != jobs_.end() && (*found)->id == id ? found->get() : nullptr;
}

bool Scheduler::running(std::uint64_t id) const {
    const Job* job = find(id);
    return job && !job->ended();
}

void Scheduler::stop(std::uint64_t id) {
    if (Job* job = find(id)) job->stopped = true;
}

void Scheduler::stopAll(const Entity& owner, Kind kind) {
    for (const auto& job : jobs_) {
        if (job->owner.entity() == &owner && (job->routine ? Kind::Routine : Kind::Call) == kind) job->stopped = true;
    }
}

void Scheduler::run(Moment moment) {
    const Clock& clock = service<Clock>();
    const auto isDue = [&](const Job& job) {
        if (job.waitsFor == Wait::Kind::FrameEnd) return moment == Moment::FrameEnd;
        const double now = job.waitsFor == Wait::Kind::Scaled ? clock.now : clock.realNow();
        return moment == Moment::Frame && job.beganInFrame < clock.frame && now + Clock::kTolerance >= job.due;
    };
    // Jobs added during the run lie past count and wait for a later one. They may move the list's
    // storage, but not the jobs, which are held by pointer.
    for (std::size_t i = 0, count = jobs_.size(); i < count; ++i) {
        Job& job = *jobs_[i];
        if (isDue(job) && !job.ended()) job.advance();
    }
}

void Scheduler::sweep() {
    // Freed only once the list is whole again, since the destructors of a routine's locals may come back here.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : jobs_) {
        if (job->ended()) ended.push_back(std::move(job));
    }
    // Moving a job out left a null in its slot. Erasing keeps the others in order of id.
    if (!ended.empty()) std::erase(jobs_, nullptr);
}

}  // namespace engine
