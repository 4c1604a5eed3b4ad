#pragma once

#include "game/prelude.h"

/// A camera that trails the hero softly, at the offset that it started with.
class CameraFloow : public Component {
public:
    Vec3 offset{0};

    static void describe(Description<CameraFloow>& d);

private:
    void onLateFrame() override;

    bool hasOffset_ = false;
};
