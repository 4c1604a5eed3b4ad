#pragma once

#include "game/prelude.h"

/// A dropped coin, which flies across the screen to the HUD and pays when it arrives.
class FeiDao_UI : public Component {
public:
    Ref<SceneObject> target;    ///< On the HUD.
    float float_shrink = 0.5f;  ///< Its scale, which falls by 1 a second.
    bool asds = false;          ///< It is in flight.
    Vec3 vectortar1{0};         ///< Its screen point, with its depth.

    static void describe(Description<FeiDao_UI>& d);

private:
    void onFirstRun() override;
    Routine IeDer();
    /// One frame's flight. False once it has arrived, or has shrunk away.
    bool flyOn();
};

/// A coin that flies from the player into a pay-in spot, just for show.
class FeiDao_UI2 : public Component {
public:
    Ref<SceneObject> tartgeT;  ///< The spot. The coin shrinks away when that is hidden.

    /// Straight there.
    void MoveTarget(Ref<SceneObject> trans);
    /// In an arc.
    void MoveTarget2(Ref<SceneObject> trans);

    static void describe(Description<FeiDao_UI2>& d);

private:
    void onFrame() override;
    void swellAndVanish(float scale, float swellSeconds, float vanishSeconds);
};
