/*
 * Lists an image's settings for content, on top of those of Visual, and fits its rectangle to its
 * sprite.
 */
#include "engine/canvas/image.h"

#include "engine/camera/camera.h"
#include "engine/canvas/rect.h"
#include "engine/scene/scene.h"

namespace engine {

void Image::describe(Description<Image>& d) {
    d.extends<Visual>();
    SETTINGS(d, sprite, camera, keepsShape, fill, sweep, takesPointer, radius, shade, lip);
}

void Image::useNativeSize() {
    if (sprite) object().get<Rect>().resize(sprite->size);
}

}  // namespace engine
