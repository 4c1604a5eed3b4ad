#pragma once

#include "game/prelude.h"

/// Hides the ring of the joystick on its object while a timed run's intro is playing.
class StickPause : public Component {
private:
    void onLateFrame() override;
};
