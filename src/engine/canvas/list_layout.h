#pragma once

#include "engine/canvas/area.h"
#include "engine/scene/component.h"

namespace engine {

/// Sets its shown children in a column, a row or a grid, and makes its own Rect as long as they need.
class ListLayout : public Component {
public:
    bool horizontal = false;  ///< Grows to the right instead of downward.
    int lanes = 1;            ///< Entries side by side, centred: the columns of a grid that grows downward.
    float spacing = 8;        ///< Pixels between entries.
    float padding = 0;        ///< Pixels before the first and after the last.

    /// Happens by itself at the end of every frame.
    void arrange();

    static void describe(Description<ListLayout>& d);

private:
    void onInterfacePass() override { arrange(); }
};

}  // namespace engine
