/*
 * Keeps a queue of clip names on top of the animator and starts the next once progress reaches 1.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/scene.h"

namespace engine {

void ClipPlayer::describe(Description<ClipPlayer>& d) {
    d.extends<Animator>();
}

void ClipPlayer::playClip(std::string_view name) {
    queued_.clear();
    replay(name);
}

void ClipPlayer::queueClip(std::string_view name) {
    queued_.emplace_back(name);
}

void ClipPlayer::advance() {
    if (!queued_.empty() && progress() >= 1) {
        replay(queued_.front());
        // Removed only after the replay, which reads the name from the queue.
        queued_.removeAt(0);
    }
    Animator::advance();
}

}  // namespace engine
