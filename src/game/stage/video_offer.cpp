#include "game/stage/video_offer.h"

#include "game/services/ads_front.h"

void VideoOffer::describe(Description<VideoOffer>& d) {
    SETTINGS(d, partner);
}

void VideoOffer::onEnable() {
    if (Vexlo_ADS_GOOGLE::Instance().offersVideos()) return;
    object().hide();
    if (std::exchange(withdrawn_, true) || !partner) return;
    partner->setLocalPosition((partner->localPosition() + object().localPosition()) / 2.0f);
}
