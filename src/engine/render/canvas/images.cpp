/*
 * Draws an image in two steps: the pen is cut down to the filled share, then each resulting pen
 * draws the whole picture and lets its cuts hide the rest. The picture is a camera's output if
 * there is one, else a sprite from the cache, else a rounded box. Sprites with a border are
 * stretched in nine parts, others as one quad that can keep its proportions.
 */
#include <array>

#include "engine/camera/camera.h"
#include "engine/canvas/image.h"
#include "engine/render/canvas/box.h"
#include "engine/render/canvas/visuals.h"

namespace engine {
namespace {

/// Keeps the part of a turn between two shares of it, which are at most a half apart.
Pen sector(Pen pen, Vec2 center, float from, float to, float handedness) {
    // The direction of travel round the turn, which starts at the top: clockwise, share 0 heads
    // right and share 0.25 heads down. Cutting along it keeps what lies ahead of `from`, and
    // cutting against it what lies behind `to`.
    const auto onward = [&](float share) {
        return Vec2(handedness * std::cos(share * 2 * kPi), -std::sin(share * 2 * kPi));
    };
    pen.cut(center, onward(from));
    pen.cut(center, -onward(to));
    return pen;
}

/// Pens that together draw the filled share of an image.
std::vector<Pen> pensForFill(Pen pen, const Image& image, const Area& area) {
    using enum Image::Sweep;
    if (image.fill >= 1) return {pen};
    if (image.sweep == clockwise || image.sweep == counterclockwise) {
        const float handedness = image.sweep == clockwise ? 1 : -1;
        // Two straight cuts leave at most half a turn, so a fill of 0.75 is drawn as 0 to 0.5 and
        // 0.5 to 0.75.
        std::vector pens{sector(pen, area.center(), 0, std::min(image.fill, 0.5f), handedness)};
        if (image.fill > 0.5f) pens.push_back(sector(pen, area.center(), 0.5f, image.fill, handedness));
        return pens;
    }
    const Vec2 growth((image.sweep == right) - (image.sweep == left), (image.sweep == up) - (image.sweep == down));
    // Filling to the right at 0.75 cuts a quarter of the width past the centre and keeps the left
    // side.
    pen.cut(area.center() + growth * area.size() * (image.fill - 0.5f), -growth);
    return {pen};
}

/// Nine quads, of which the corners keep their size.
void drawSliced(const Pen& pen, const Sprite& sprite, const Area& area, const Color& color, PictureCache& cache) {
    const Patch& patch = cache.sprite(sprite, pen.resolution());
    // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each, so that they do not
    // cross.
    const Vec2 squeeze = glm::min(area.size() / (sprite.border.low + sprite.border.high), 1.0f);
    const Area middle = Edges{sprite.border.low * squeeze, sprite.border.high * squeeze}.inside(area);
    const std::array places{area.low, middle.low, middle.high, area.high};
    const std::array uvs{patch.uv.low, patch.uv.at(sprite.border.low / sprite.size),
                         patch.uv.at(1.0f - sprite.border.high / sprite.size), patch.uv.high};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const auto cell = [&](const auto& lines) {
                return Area{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            pen.quad({patch.texture, cell(uvs)}, cell(places), color);
        }
    }
}

void drawSprite(const Pen& pen, const Image& image, const Area& area, PictureCache& cache) {
    const Sprite& sprite = *image.sprite;
    if (sprite.border.low != Vec2(0)) return drawSliced(pen, sprite, area, image.color, cache);

    Vec2 scale = area.size() / sprite.size;
    // A 100 x 50 sprite in an area of 300 x 100 takes the smaller scale, 2, and shows centred at
    // 200 x 100.
    if (image.keepsShape) scale = Vec2(std::min(scale.x, scale.y));
    const Patch& patch = cache.sprite(sprite, std::max(scale.x, scale.y) * pen.resolution());
    const Vec2 low = pen.snapped(area.center() - sprite.size * scale / 2.0f);
    const Area shown{low, pen.snapped(low + sprite.size * scale)};
    if (image.shadow > 0) pen.quad(patch, shown.moved({0, -image.shadow}), kBlack.withOpacity(0.35f * image.color.a));
    pen.quad(patch, shown, image.color);
}

}  // namespace

void drawImage(const Pen& pen, const Image& image, const Area& area, PictureCache& cache,
               const CameraPictures& pictures) {
    // A clear image with an outline still goes on, since a box strokes its outline in a colour of
    // its own.
    if (image.fill <= 0 || (image.color.a <= 0 && image.outline <= 0)) return;
    for (const Pen& part : pensForFill(pen, image, area)) {
        if (image.camera) {
            part.quad({pictures(*image.camera), {{0, 0}, {1, 1}}}, area, image.color);
        } else if (image.sprite) {
            drawSprite(part, image, area, cache);
        } else {
            drawBox(part, {area, image.color, image.radius, image.shade, image.lip, image.outline, image.outlineColor,
                           image.shadow});
        }
    }
}

}  // namespace engine
