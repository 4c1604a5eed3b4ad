#pragma once

#include "engine/scene/event.h"
#include "game/prelude.h"

/// Something that pays a random sum, once, when the hero touches it.
class CoinPickup : public Component {
public:
    Vec2 coinMoney{60, 120};  ///< The least and the most that it pays.
    Event<> onPaid;

    static void describe(Description<CoinPickup>& d);

protected:
    /// True the first time that it is asked about the hero.
    bool claimedBy(const Collider& other);
    void pay() const;

private:
    bool claimed_ = false;
};

/// A dropped coin, which flies into a hero who comes near before it is gone.
class Prop_Money : public CoinPickup {
public:
    float pickDis = 5;  ///< The hero must be nearer than this on touching its trigger.

    static void describe(Description<Prop_Money>& d);

private:
    void onFirstRun() override;
    void onTriggerEnter(Collider& other) override;
    void arrive();
};

/// A glitter of coins that waits at its place.
class Prop_PareticalMoney : public CoinPickup {
public:
    void DestroyThis();

    static void describe(Description<Prop_PareticalMoney>& d);

private:
    void onTriggerEnter(Collider& other) override;
};
