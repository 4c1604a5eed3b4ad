#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What images and labels have in common: they show in their object's rectangle, in a colour that can be animated.
class Visual : public Component {
public:
    Color color;  ///< Its opacity also fades the shadow, and the outline of a text but not that of a box.

    float outline = 0;  ///< Pixels: inside a box, or round letters.
    Color outlineColor{0.06f, 0.08f, 0.15f, 1};
    float shadow = 0;  ///< Pixels by which a box or a text seems to float.

    static void describe(Description<Visual>& d);
};

}  // namespace engine
