#pragma once

// Each of these has three children: 0 is its explosion, 1 carries its renderer, and 2 is its trail.

#include "game/prelude.h"

namespace engine {
class Body;
class Renderer;
}  // namespace engine

/// A missile that steers by a fixed schedule, bursts near its aim, and ends after ten seconds at the latest.
class SteeredMissile : public Component {
public:
    Ref<SceneObject> target;
    Vec3 targetPos{0};  ///< The aim without a target.

    static void describe(Description<SteeredMissile>& d);

protected:
    void onCreate() override;
    Vec3 aim() const;
    Routine turnToAim();
    Routine thrustToAim();
    void burstWithin(float reach);
    void burst(float secondsToEnd);
    /// Takes away its look and its body.
    void stop();
    Collider& collider() const;

    Ref<Body> rig;

private:
    void onEnable() override;
    void onTriggerExit(Collider& other) override;
    void onContactEnd(const Contact& contact) override;

    virtual Routine steer() = 0;
    virtual bool passesThrough(const SceneObject& struck) const = 0;
    virtual void DestroyThis() = 0;

    Ref<Renderer> meshRenderer;
    bool hasBurst_ = false;
};

/// A harmless missile that is only hidden at its end. Its collider is off unless something else turns it on.
class BullectSpider : public SteeredMissile {
public:
    static void describe(Description<BullectSpider>& d);

private:
    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onContactBegin(const Contact& contact) override;
    Routine steer() override;
    bool passesThrough(const SceneObject& struck) const override;
    void DestroyThis() override;
};

/// A missile that darts at its target, hurts by tag and leaves a blast behind.
class BullectIcon : public SteeredMissile {
public:
    Ref<SceneObject> boomTeXiao;  ///< The blast's template.

    static void describe(Description<BullectIcon>& d);

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onContactBegin(const Contact& contact) override;
    Routine steer() override;
    Routine dartAtTarget();
    bool passesThrough(const SceneObject& struck) const override;
    void DestroyThis() override;
    void detonate();

    bool isOver_ = false;
};

/// An unguided missile that hurts by tag.
class BullectIcon_PuTong : public Component {
private:
    void onContactBegin(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;
};
