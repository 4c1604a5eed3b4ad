#pragma once

#include "game/world/units/unit.h"

namespace Modularity {

class GroundPosMove;

/// A unit that a GroundPosMove takes through the streets, and that fires while the hero is within its band.
class GroundUnit : public ArmedUnit {
public:
    Vec2 fitArea{3, 5};         ///< The least and the greatest distance at which it fires.
    Vec2 fitDamageArea{5, 10};  ///< The least and the greatest damage of one attack.
    float fitFrequency = 1;     ///< Seconds from the start of an attack to its hit.
    bool isFitPlayer = false;   ///< An attack is under way.
    Ref<GroundPosMove> groundPosMove;

    /// The attack check of each tick of the mover, with its speed factor.
    virtual void FitPlayer(float speed) = 0;

    static void describe(Description<GroundUnit>& d);

protected:
    void onCreate() override;
    bool targetInBand() const;
    int drawDamage() const;
    /// Shows `gun`, aimed at the hero, for `fitFrequency`; then the hero is hurt, wherever they are by then.
    Routine fireBurst(Ref<SceneObject> gun);
};

/// A ground unit that smokes and burns as it is worn down. Its child "Expore" holds the three stages' effects.
class ArmedVehicle : public GroundUnit {
public:
    static void describe(Description<ArmedVehicle>& d);

protected:
    enum Stage { kLightDamage, kHeavyDamage, kDestroyed };

    /// Shows every stage that its health has reached.
    void EffectBroken() const;
    void showStage(Stage stage, bool shown) const;
};

}  // namespace Modularity
