#pragma once

#include "game/prelude.h"

/// Turns the four driving buttons into a pedal and a steering value. Their ids are 1 for back, 2 for ahead, 3 for
/// right and 4 for left.
class PhoneCtrl : public Component {
public:
    float horizontalInput = 0;  ///< The pedal, from -1 to 1.
    float verticalInput = 0;    ///< The steering, from -1 to 1.

    void OnPointDown(int id);
    void OnPointUP(int id);
    void OnPointExit(int id);

    static void describe(Description<PhoneCtrl>& d);

private:
    void onFrame() override;

    bool left = false;   ///< The pedal is held back ...
    bool right = false;  ///< ... or ahead.
    bool up = false;     ///< The wheel is held to the right ...
    bool down = false;   ///< ... or to the left.
};
