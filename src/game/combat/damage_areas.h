#pragma once

#include "game/prelude.h"

/// A trigger that hurts each enemy or car as it enters.
class StrikeArea : public Component {
public:
    int diamage;

    static void describe(Description<StrikeArea>& d);

protected:
    explicit StrikeArea(int damage) : diamage(damage) {}
    void setArmed(bool armed);

private:
    void onTriggerEnter(Collider& other) override;
};

/// A rocket's blast: it hurts for half a second each time it is shown, and then hides itself.
class LightingCtrl : public StrikeArea {
public:
    LightingCtrl() : StrikeArea(400) {}
    static void describe(Description<LightingCtrl>& d);

private:
    void onEnable() override;
    void InitExcitTrigger();
    void HideFx();
};

/// The mech's footfall, which crushes what is under it at that moment.
class ISFootFit : public StrikeArea {
public:
    ISFootFit() : StrikeArea(800) {}
    static void describe(Description<ISFootFit>& d);

private:
    void onFirstRun() override;
    void InitExcitTrigger();
};

/// A skill's explosion: it hurts what enters, cars twice as much, and brings down buildings that can break.
class EffectCtrl : public Component {
public:
    int idamage = 50;

    static void describe(Description<EffectCtrl>& d);

private:
    void onTriggerEnter(Collider& other) override;
};

/// An area that keeps hurting what stays inside. All victims share its rate.
class MagicFit : public Component {
public:
    float attack = 0;  ///< Counts the reports since the last hit.

    static void describe(Description<MagicFit>& d);

private:
    void onTriggerStay(Collider& other) override;
};
