#pragma once

#include "engine/canvas/area.h"
#include "engine/canvas/visual.h"

namespace engine {

/// A text. `<color=red>...</color>` tints a part of it, by a palette name or "#rrggbb"; tags may be in either case.
class Label : public Visual {
public:
    enum class Weight { regular, bold, black };

    std::string text;
    float size = 24;  ///< Pixels.
    Weight weight = Weight::bold;
    Spot align;
    bool wraps = false;   ///< Breaks lines at the rectangle's width.
    bool shrinks = true;  ///< Gets smaller where it would not fit.

    void setText(std::string newText) { text = std::move(newText); }

    static void describe(Description<Label>& d);
};

}  // namespace engine
