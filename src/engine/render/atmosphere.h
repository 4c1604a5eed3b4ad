#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A world's light, sky and fog.
class Atmosphere : public Component {
public:
    Vec3 sunAngles{52, 325, 0};              ///< Which way its light travels: pitch and yaw.
    Color sunlight{0.46f, 0.37f, 0.21f};     ///< Added where the sun strikes squarely.
    Color skyLight{0.63f, 0.68f, 0.80f};     ///< Ambient light from above, and so the colour of shadows.
    Color groundLight{0.84f, 0.76f, 0.70f};  ///< What the ground throws back up.
    Color zenith{0.30f, 0.58f, 0.90f};
    Color horizon{0.93f, 0.90f, 0.84f};  ///< Also the fog's colour.
    float clouds = 0.95f;                ///< Their opacity; 0 for none.
    float fogStart = 80;                 ///< Distance from the camera.
    float fogEnd = 340;                  ///< Nothing further away shows.
    float shadowRange = 85;              ///< Shadows reach this far round what the camera looks at; less is sharper.

    static void describe(Description<Atmosphere>& d);

private:
    void onEnable() override;
    void onDisable() override;
};

/// The live one that was enabled last, or else one with the defaults.
Atmosphere& atmosphere();

}  // namespace engine
