#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/canvas/area.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

/// On a HUD: the part of the screen that its shown children take up, for the signs in the world that keep clear of
/// it. The screen is cut into a grid, and a child takes up every cell of the rectangle round all that it draws. The
/// grid is worked out again when a sign asks, four times a second: a HUD's controls seldom come or go.
class HudFootprint : public Component {
public:
    static constexpr int kColumns = 128;  ///< Ten screen points wide at 16:9.
    static constexpr int kRows = 72;

    /// One bit for each cell, from the left.
    struct Row {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
    };

    /// Whether some cell whose middle lies in `screenArea` is taken up.
    bool covers(const Area& screenArea);

    static void describe(Description<HudFootprint>& d);

private:
    void onEnable() override;
    void onDisable() override;
    void refresh();
    void takeUp(const Area& screenArea);
    /// Adds what it and the shown objects below it draw.
    void takeUpBelow(const SceneObject& object, std::optional<Area>& taken) const;

    std::array<Row, kRows> rows_{};  ///< From the bottom.
    Vec2 cell_{1};
    std::int64_t refreshedIn_ = 0;  ///< The frame in which the cells were worked out.
    bool due_ = true;               ///< They must be worked out again before they are read.
};

/// A sign in the world that fades out while any part of it would lie under a HUD's footprint, and back once it is
/// clear, so that it never shows half hidden under a control or through one. Its object has a CanvasGroup.
class ClearOfHud : public Component {
public:
    static void describe(Description<ClearOfHud>& d);

private:
    void onCreate() override;
    void onEnable() override { settled_ = false; }
    void onLateFrame() override;
    /// Finds where its letters and pictures lie in its own canvas's space.
    void measure();

    Ref<CanvasGroup> group_;
    Ref<Label> label_;
    std::string measuredText_;  ///< What its label said when it was measured.
    Area drawn_;
    bool settled_ = false;  ///< It has been measured and placed since it was last shown, so it may fade, not jump.
};
