/*
 * Places the markers of figures on the screen, over the head when near the crosshair and on a
 * circle round it when further out, and links figures and markers by name.
 */
#include "game/modes/sniper/hud/marker.h"

#include "engine/platform/screen.h"
#include "game/modes/sniper/level_controller.h"
#include "game/ui/widgets.h"
#include "game/util/screen_markers.h"

namespace GunsModeSpace {

std::string markerNameOf(const SceneObject& figure) {
    // The name has to start with the prefix, which is cut off by length: "E_7" gives "7".
    return figure.name().substr(kMarkedPrefix.size());
}

SceneObject& zombieMarkers() {
    return hudRoot().child("LensUI/XiFu");
}

Vec2 screenCenter() {
    return floor(screenSize() / 2.0f);
}

bool placeMarker(SceneObject& marker, const SceneObject& figure, float health, float radius) {
    constexpr float kFigureHeight = 2;
    // Scaled with the figure: at a scale of 1.5 the marker sits 3 units above its position.
    const Vec3 overHead = figure.position() + kUp * (kFigureHeight * figure.localScale().y);
    const Vec2 place = Position3DTo2D::RepositionNew(overHead, 0);
    const bool within = length(place) <= radius;

    imageAt(marker, "Image").fill = clamp01(health);
    marker.setLocalPosition(within ? Vec3(place, 0) : Position3DTo2D::GetPosXYByAngle(place, radius));
    // Only a marker held on the circle can be tapped.
    marker.get<Button>().setEnabled(!within);
    marker.show();
    return within;
}

}  // namespace GunsModeSpace
