/*
 * Keeps a component's lifetime calls in step with its enabled flag and its object's activity, and
 * forwards routines and delayed calls to the scheduler. Removal is only queued with the world. The
 * lifetime calls run guarded, so a fault ends just that call and the state set before it stands.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/content/type_info.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

std::string Component::label() const {
    return fmt::format("{} ({})", object_->path(), type_->name);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    catchUp();
}

void Component::removeComponent() {
    service<World>().componentsToRemove_.push_back(*this);
}

void Component::catchUp() {
    // The flags here and below are set before the callbacks, since onCreate or onEnable may call
    // setEnabled and come back into this method.
    if (!created_ && !destroyed_ && object_->active()) {
        created_ = true;
        guarded(*this, [this] { onCreate(); });
    }
    // Worked out after onCreate, which may have disabled the component or deactivated its object.
    const bool shouldLive = enabled_ && !destroyed_ && object_->active();
    if (live_ == shouldLive) return;

    live_ = shouldLive;
    World& world = service<World>();
    if (!live_) {
        world.leavePhases(*this);
    } else if (hasRun_) {
        world.joinPhases(*this);
    } else {
        // It joins no phase yet, because onFirstRun has to come before its first frame or physics
        // call.
        world.awaitingFirstRun_.push_back(*this);
    }
    guarded(*this, [this] { live_ ? onEnable() : onDisable(); });
}

Task Component::start(Routine routine) {
    return service<Scheduler>().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    service<Scheduler>().stopAll(*this, Scheduler::Kind::Routine);
}

Task Component::callLater(float seconds, std::function<void()> call) {
    return service<Scheduler>().callLater(*this, seconds, 0, std::move(call));
}

Task Component::callRepeatedly(float firstAfter, float period, std::function<void()> call) {
    return service<Scheduler>().callLater(*this, firstAfter, period, std::move(call));
}

void Component::cancelDelayedCalls() {
    service<Scheduler>().stopAll(*this, Scheduler::Kind::Call);
}

void reportFault(const Entity& culprit, const std::exception& error) {
    // RunEnding gets here through the catch in guarded, but it is no fault, so it goes unlogged.
    if (dynamic_cast<const RunEnding*>(&error)) return;
    service<Log>().write(Log::Level::Fault, fmt::format("{}: {}", culprit.label(), error.what()));
}

}  // namespace engine
