/*
 * Adds the stage components to a registry in five calls. The types are template arguments, so each
 * one's header is included above: nineteen headers for twenty types, since the two HUD types share
 * one.
 */
#include "game/stage/components.h"

#include "engine/content/registry.h"
#include "game/stage/aftermath.h"
#include "game/stage/car_hand_over.h"
#include "game/stage/coin_display.h"
#include "game/stage/cooling_button.h"
#include "game/stage/cue.h"
#include "game/stage/dropper.h"
#include "game/stage/face_camera.h"
#include "game/stage/goal_marker.h"
#include "game/stage/hit_cue.h"
#include "game/stage/hud_clearance.h"
#include "game/stage/lifespan.h"
#include "game/stage/repeat_button.h"
#include "game/stage/sight_cue.h"
#include "game/stage/spinner.h"
#include "game/stage/stick_button.h"
#include "game/stage/stick_pause.h"
#include "game/stage/tab_row.h"
#include "game/stage/video_offer.h"
#include "game/stage/wheel_slider.h"

void registerStageComponents(Registry& registry) {
    registry.add<Aftermath, CoinDisplay, Cue, FaceCamera, Lifespan, RepeatButton, Spinner, StickButton, StickPause>();
    registry.add<HitCue, WheelSlider>();
    // These two work as a pair: a sign with ClearOfHud fades out while an enabled HudFootprint
    // reports its screen area covered.
    registry.add<HudFootprint, ClearOfHud>();
    registry.add<CarHandOver, Dropper, GoalMarker>();
    registry.add<CoolingButton, SightCue, TabRow, VideoOffer>();
}
