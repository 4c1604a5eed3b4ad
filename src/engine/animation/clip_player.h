#pragma once

#include "engine/animation/animator.h"

namespace engine {

/// Plays clips by name, one after another. They are the states of its graph, of which the first is its rest.
class ClipPlayer : public Animator {
public:
    /// From its start, dropping whatever was queued.
    void playClip(std::string_view name);
    /// After the clip that is playing, and those that are queued, have reached their ends.
    void queueClip(std::string_view name);

    void advance() override;

    static void describe(Description<ClipPlayer>& d);

private:
    List<std::string> queued_;
};

}  // namespace engine
