#pragma once

#include "engine/canvas/sprite.h"
#include "engine/canvas/visual.h"
#include "engine/content/asset.h"

namespace engine {

class Camera;

/// A tinted sprite, a camera's picture or, with neither, a rounded box.
class Image : public Visual {
public:
    /// The way in which the shown part grows with `fill`. The round ones start at the top.
    enum class Sweep { right, left, up, down, clockwise, counterclockwise };

    Asset<Sprite> sprite;
    Ref<Camera> camera;
    bool keepsShape = true;  ///< A sprite without borders is fitted into the rectangle instead of stretched.
    float fill = 1;          ///< The share that shows, from 0 to 1.
    Sweep sweep = Sweep::right;
    bool takesPointer = true;  ///< While it can be seen, it takes the clicks of what it covers.

    // Only for a box.
    float radius = 0;  ///< Pixels at the corners; half the size or more makes a pill or a disc.
    float shade = 0;   ///< How much darker it is at the bottom than at the top, from 0 to 1.
    float lip = 0;     ///< Pixels of darker edge at the bottom, which make it look raised.

    /// Gives the rectangle the sprite's own size.
    void useNativeSize();

    static void describe(Description<Image>& d);
};

}  // namespace engine
