#pragma once

#include "engine/canvas/sprite.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

/// A banner that opens a web link when it is clicked.
class GifUrl : public Component {
public:
    std::string GifName;    ///< A file in the content folder, with its extension.
    std::string GifUrlStr;  ///< The link; without one a click does nothing.
    Ref<Image> DisplayOnImage;

    void OnClick();
    /// Decodes the GIF. The banner goes on showing its own picture.
    void Init();
    /// The bytes of a file in the content folder; none if it cannot be read.
    static std::string VexloWebRequestJsonString(const std::string& fileName);

    const List<Sprite>& frames() const { return _sprites; }
    const List<float>& frameDelays() const { return mFrameDelay; }

    static void describe(Description<GifUrl>& d);

private:
    List<Sprite> _sprites;
    List<float> mFrameDelay;  ///< Seconds.
    std::string _gifByte;

    // Play never reads these.
    int mCurFrame = 0;
    float mTime = 0;
};
