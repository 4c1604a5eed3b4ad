#pragma once

#include "engine/canvas/pointer.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Joystick;
}  // namespace engine

namespace BaseMonoManager {

/// The main hero's fly control: dragging its knob takes off, climbs and sinks, and a tap lands.
class ZavaFlyCtrl : public Component, public DragListener, public ClickListener {
public:
    Ref<Joystick> joystick;
    Ref<Button> buttonGlidingBtn;  ///< Shown in flight.
    Ref<SceneObject> flyFXLeft;
    Ref<SceneObject> flyFXRight;
    Vec2 verFix{-120, 120};  ///< The knob's lowest and highest place.

    bool isGliding = false;
    bool isStartDrag = false;
    float dragTime = 0;  ///< Seconds that the current drag has lasted.
    float overDis = 0;   ///< The hero's vertical input, from -5 to 5.

    void Drag(Vec2 value);
    /// The glide button.
    void OnClickEvent() { isGliding = !isGliding; }
    void dragTimeToZero() { dragTime = 0; }
    void land();

    void onDragBegin(const Pointer&) override;
    void onDragEnd(const Pointer&) override;
    void onPointerClick(const Pointer&) override;

    static void describe(Description<ZavaFlyCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    /// Lands the hero, who would otherwise fly on with nothing to steer by.
    void onDisable() override;

    SceneObject& knob() const;
    void endDrag();
    void setFlying(bool flying);
    void showRising(bool rising);
    void showJets(bool shown);
};

}  // namespace BaseMonoManager

using BaseMonoManager::ZavaFlyCtrl;
