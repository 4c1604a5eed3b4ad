#pragma once

#include "game/modes/arena/pickup_idle.h"

/// A pickup that stands in the camp until the player walks into it. Its children 0 and 1 are its look, and child 2 is
/// the count-down that a healing pickup shows while it is away.
class PropRotate : public Component {
public:
    enum class PropType { ROCKET, BLOOD_Bag, ROCKET_LEVELUP, NEW_SKIN, LIFE };
    using MovingType = PickupMotion;

    PropType propType = PropType::ROCKET;
    MovingType movingType = MovingType::ROTATE;  ///< Of child 0.
    Ref<SceneObject> needShow;                   ///< Shown when the rockets are unlocked.
    int paragramer_01 = 1;                       ///< The index of the new skin.

    /// Makes it ready to be taken, or shows the count-down in its place.
    void GetEnable(bool isGet);

    static void describe(Description<PropRotate>& d);

private:
    void onFirstRun() override;
    void onTriggerEnter(Collider& other) override;
    /// False if the pickup needs a tuning panel and the scene has none.
    bool grant();
    void unlockRockets();
};

/// The count-down of a healing pickup, its parent, which comes back at zero.
class GetBloodGift : public Component {
public:
    int timeCount = 30;   ///< Seconds.
    int _timeCount = 30;  ///< Seconds left.

    static void describe(Description<GetBloodGift>& d);

private:
    void onEnable() override { start(countDown()); }
    /// This comes after the first tick, so the first count-down lasts a second longer.
    void onFirstRun() override { _timeCount = timeCount; }
    Routine countDown();
    void showCount();
};
