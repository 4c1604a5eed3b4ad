#pragma once

#include "game/prelude.h"

/// A building that collapses into its child "DesGroup" after enough blasts.
class BuildingCtrl : public Component {
public:
    static constexpr int kFullStrength = 450;

    int blood = kFullStrength;  ///< The strength that it has left.

    void Broken();
    /// Collapses it at once.
    void Brokened();
    /// Puts it back where it stood, solid again.
    void InitPos();

    static void describe(Description<BuildingCtrl>& d);

private:
    void onFirstRun() override;
    void setSolid(bool solid) const;

    Vec3 pos{0};
    Vec3 eur{0};
};

/// The debris of the building above it: it stands in for that building for a moment, and brings it back much later.
/// The building's other children go only with the first collapse.
class BuildingBroken : public Component {
public:
    void DestoryBroken();
    void InitBuilding();

    static void describe(Description<BuildingBroken>& d);

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstRun() override;
    void restack() const;
    void showBuilding(bool shown) const;
    void showOtherParts(bool shown) const;

    List<Vec3> brokenListPos;  ///< Where each piece starts, in the world.
};
