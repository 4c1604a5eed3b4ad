#include "engine/platform/gif.h"

#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kLargestSide = 4096;
constexpr int kHeaderBytes = 6;
constexpr int kAfterScreenSize = 2;  ///< The background colour and the pixel aspect.
constexpr int kHasColourTable = 0x80;
constexpr int kSmallestCodeSize = 2;  ///< Bits of the compressed pixels, which the format keeps to these.
constexpr int kLargestCodeSize = 8;
constexpr int kExtension = '!';
constexpr int kPicture = ',';
constexpr int kTrailer = ';';

/// Reads bytes in turn. Past the end it gives zeros, and fails for good.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool good() const { return good_; }
    bool atEnd() const { return at_ == bytes_.size(); }

    int byte() {
        if (at_ == bytes_.size()) {
            good_ = false;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    int word() {
        const int low = byte();
        return low | byte() << 8;
    }
    void skip(std::size_t count) {
        good_ = good_ && count <= bytes_.size() - at_;
        at_ = good_ ? at_ + count : bytes_.size();
    }
    /// The sized blocks of data, up to the empty one that ends them.
    void skipBlocks() {
        for (int size = byte(); good_ && size > 0; size = byte()) skip(size);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool good_ = true;
};

std::size_t colourTableBytes(int flags) {
    return flags & kHasColourTable ? std::size_t{3} << ((flags & 7) + 1) : 0;
}

/// The decoder writes past its canvas for a frame that sticks out of the picture, so a file is read by its blocks
/// before it gets it. With such a frame go one cut short within a block, one too large for any screen, and one with a
/// block of no known kind.
bool isWholeAndInBounds(std::string_view bytes) {
    Cursor in(bytes);
    in.skip(kHeaderBytes);
    const int width = in.word();
    const int height = in.word();
    const int flags = in.byte();
    in.skip(kAfterScreenSize + colourTableBytes(flags));
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return false;

    while (in.good() && !in.atEnd()) {
        switch (in.byte()) {
            case kExtension:
                in.byte();  // Its kind.
                in.skipBlocks();
                break;
            case kPicture: {
                const int left = in.word();
                const int top = in.word();
                const int frameWidth = in.word();
                const int frameHeight = in.word();
                in.skip(colourTableBytes(in.byte()));
                const int codeSize = in.byte();
                if (frameWidth < 1 || frameHeight < 1 || left + frameWidth > width || top + frameHeight > height ||
                    codeSize < kSmallestCodeSize || codeSize > kLargestCodeSize)
                    return false;
                in.skipBlocks();
                break;
            }
            case kTrailer:
                return in.good();
            default:
                return false;
        }
    }
    return in.good();
}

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
    if (!bytes.starts_with("GIF8") || !isWholeAndInBounds(bytes)) return {};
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
