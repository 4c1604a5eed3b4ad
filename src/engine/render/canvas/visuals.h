#pragma once

#include "engine/render/camera_pictures.h"
#include "engine/render/canvas/pen.h"
#include "engine/render/canvas/picture_cache.h"

namespace engine {

class Image;

void drawImage(const Pen& pen, const Image& image, const Area& area, PictureCache& cache,
               const CameraPictures& pictures);
void drawLabel(const Pen& pen, const Label& label, const Area& area, PictureCache& cache);
/// The cap of the key that presses a control, on the control's top right corner.
void drawKeyCap(const Pen& pen, std::string_view key, const Area& control, PictureCache& cache);

}  // namespace engine
