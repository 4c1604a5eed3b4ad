#include "game/stage/video_offer.h"

#include "engine/canvas/control.h"
#include "engine/canvas/rect.h"
#include "game/services/ads_front.h"

void VideoOffer::describe(Description<VideoOffer>& d) {
    SETTINGS(d, partner, frame, room);
}

void VideoOffer::onEnable() {
    if (Vexlo_ADS_GOOGLE::Instance().offersVideos()) return;
    object().hide();
    if (std::exchange(withdrawn_, true)) return;
    if (partner) {
        partner->setLocalPosition((partner->localPosition() + object().localPosition()) / 2.0f);
        // A partner that has no key of its own answers to the one that this button had.
        Control* mine = object().findAs<Control>();
        Control* theirs = partner->findAs<Control>();
        if (mine && theirs && theirs->key.empty()) theirs->key = std::exchange(mine->key, {});
    }
    if (frame) {
        Rect& rect = frame->get<Rect>();
        rect.resize(rect.size - Vec2{0, room});
    }
}
