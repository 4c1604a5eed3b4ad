#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace engine {

/// Something on a canvas that the player operates. It is drawn, with all below it, as hovered, pressed or disabled.
class Control : public Component, public PressListener, public HoverListener {
public:
    enum class Look { Normal, Hovered, Pressed, Disabled };

    bool usable = true;  ///< Otherwise it ignores the pointer, and looks it.
    std::string key;     ///< Presses it while nothing covers it.
    bool showsKey = true;

    virtual Look look() const;
    bool held() const { return presses_ > 0; }

    void onPointerDown(const Pointer&) override { ++presses_; }
    void onPointerUp(const Pointer&) override { presses_ = std::max(presses_ - 1, 0); }
    void onPointerEnter(const Pointer&) override { hovered_ = true; }
    void onPointerExit(const Pointer&) override { hovered_ = false; }

    static void describe(Description<Control>& d);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int presses_ = 0;
    bool hovered_ = false;
};

}  // namespace engine
