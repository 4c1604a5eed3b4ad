#pragma once

#include "game/prelude.h"

/// Keeps a marker or a sign square to the view: its forward axis points the way the camera looks.
class FaceCamera : public Component {
public:
    bool upright = false;  ///< Turns round the vertical only.

    static void describe(Description<FaceCamera>& d);

private:
    void onLateFrame() override;
};
