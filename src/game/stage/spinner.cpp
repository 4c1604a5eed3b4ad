/*
 * Turns an object and bobs it by adding each frame's change in height, not by setting a height, so
 * that what other movers do to the position is kept.
 */
#include "game/stage/spinner.h"

#include "engine/scene/scene.h"

void Spinner::describe(Description<Spinner>& d) {
    SETTINGS(d, spin, bob, bobPeriod, realTime);
    d.expects("a bob period above 0", [](const Spinner& spinner) { return spinner.bobPeriod > 0; });
}

void Spinner::onFrame() {
    const float seconds = realTime ? kStep : frameTime();
    if (spin != Vec3(0)) object().turnAboutOwnAxes(spin * seconds);
    if (bob == 0) return;

    const float heightBefore = height();
    // Wrapping at 1 keeps the phase precise however long this runs, and the sine is the same a
    // whole turn on.
    phase_ = std::fmod(phase_ + seconds / bobPeriod, 1.0f);
    object().setLocalPosition(object().localPosition() + kUp * (height() - heightBefore));
}

float Spinner::height() const {
    return bob * std::sin(2 * kPi * phase_);
}
