#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

/// Keeps a marker or a sign square to the view: its forward axis points the way the camera looks.
class FaceCamera : public Component {
public:
    bool upright = false;  ///< Turns round the vertical only.
    float hideNearer = 0;  ///< Metres ahead of the camera within which, and behind it, it is not drawn; 0 never hides.

    static void describe(Description<FaceCamera>& d);

private:
    void onLateFrame() override;
    /// Square to the view and close by, it would cover much of it.
    void drawOnlyAhead(const Camera& camera);

    bool drawn_ = true;
};
