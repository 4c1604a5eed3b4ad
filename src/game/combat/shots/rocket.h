#pragma once

#include "game/combat/shots/homing.h"

/// A homing rocket that bursts on what its trigger touches. Child 0 is its look in flight, child 1 its explosion.
class BurstingRocket : public HomingFlight {
public:
    Ref<SceneObject> expor;  ///< The template of the blast, which does the damage.

    static void describe(Description<BurstingRocket>& d);

protected:
    /// Whether it bursts on this, without a blast.
    virtual bool isStoppedBy(const SceneObject& struck) const;

private:
    void onTriggerEnter(Collider& other) override;
    void burst();
    void blast();

    bool hasBurst_ = false;
};

/// The rocket of the heroes' salvos. It sits on child 0 of the object that flies, which gets its body after the rise.
class RocketMoce : public BurstingRocket {
public:
    // Never read in play.
    float atkArea = 3;

    static void describe(Description<RocketMoce>& d);

private:
    void onFirstRun() override;
    SceneObject& hull() const override;
    bool isStoppedBy(const SceneObject& struck) const override;
    void DesThis();
};

/// The same rocket with a body of its own.
class FeiDan : public BurstingRocket {
public:
    static void describe(Description<FeiDan>& d);

private:
    void onFirstRun() override;
    void RemoveThis();
};
