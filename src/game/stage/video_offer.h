#pragma once

#include "game/prelude.h"

/// Something that offers a rewarded video: its button, or the words that tell of it. In a run that can show no video
/// it is not there at all, and the plain choices beside it are what is left.
class VideoOffer : public Component {
public:
    /// The plain choice beside the button, which then stands where the pair stood and takes over its key.
    Ref<SceneObject> partner;
    Ref<SceneObject> frame;  ///< A window pinned at its top, which then gives up `room` pixels at its bottom.
    float room = 0;

    static void describe(Description<VideoOffer>& d);

private:
    void onEnable() override;

    bool withdrawn_ = false;
};
