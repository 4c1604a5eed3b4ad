#pragma once

// The markers that follow the zombies and the protected character over the screen.

#include "game/prelude.h"

namespace GunsModeSpace {

/// A figure is named like its marker, with this in front.
inline constexpr std::string_view kMarkedPrefix = "E_";

std::string markerNameOf(const SceneObject& figure);
/// The parent of the zombies' markers. Its first child is their template.
SceneObject& zombieMarkers();
/// The crosshair's screen point.
Vec2 screenCenter();

/// Shows a marker over a figure's head, with its share of health. Further than `radius` from the crosshair it stays
/// on that circle and becomes a button; returns whether the figure is within it.
bool placeMarker(SceneObject& marker, const SceneObject& figure, float health, float radius);

}  // namespace GunsModeSpace
