#include "engine/platform/gif.h"

#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

GifFrame toFrame(SDL_Surface* picture, int delayMs) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {.delayMs = delayMs};

    GifFrame frame{.size = {rgba->w, rgba->h}, .delayMs = delayMs};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        frame.pixels.insert(frame.pixels.end(), row, row + rgba->w * kBytesPerPixel);
    }
    return frame;
}

}  // namespace

std::vector<GifFrame> decodeGif(std::string_view bytes) {
    if (!bytes.starts_with("GIF8")) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
        IMG_LoadAnimationTyped_RW(stream, SDL_TRUE, "GIF"), IMG_FreeAnimation);

    std::vector<GifFrame> frames;
    for (int i = 0; animation && i < animation->count; ++i) {
        frames.push_back(toFrame(animation->frames[i], animation->delays[i]));
    }
    return frames;
}

}  // namespace engine
