/*
 * Opens the link on a click and, on Init, reads a GIF from the content folder and decodes it into
 * two parallel lists, one sprite and one delay per frame.
 */
#include "game/services/link_banner.h"

#include "engine/canvas/image.h"
#include "engine/platform/gif.h"
#include "engine/platform/links.h"
#include "engine/scene/scene.h"

void GifUrl::describe(Description<GifUrl>& d) {
    SETTINGS(d, GifName, GifUrlStr, DisplayOnImage);
    STATE(d, mFrameDelay, mCurFrame, mTime);
    OPERATIONS(d, OnClick, Init);
}

void GifUrl::OnClick() {
    if (!GifUrlStr.empty()) openLink(GifUrlStr);
}

void GifUrl::Init() {
    mTime = 0;
    // Both lists are emptied together, so a repeated Init replaces the frames and index i still
    // matches in each.
    _sprites.clear();
    mFrameDelay.clear();
    _gifByte = VexloWebRequestJsonString(GifName);
    DisplayOnImage->setEnabled(true);
    for (GifFrame& frame : decodeGif(_gifByte)) {
        _sprites.push_back({.size = frame.size, .pixels = std::move(frame.pixels)});
        // Milliseconds become seconds, 40 giving 0.04; without the cast a whole-number division
        // would give 0.
        mFrameDelay.push_back(static_cast<float>(frame.delayMs) / 1000);
    }
}

std::string GifUrl::VexloWebRequestJsonString(const std::string& fileName) {
    try {
        return content().readBytes(fileName);
    } catch (const Fault&) {
        return {};
    }
}
