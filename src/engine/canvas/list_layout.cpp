/*
 * Puts the shown children that have a `Rect` into lines of `lanes` entries. `arrange` measures the
 * lines and resizes its own `Rect` first, and places the entries last, because their places count
 * from the new size.
 */
#include "engine/canvas/list_layout.h"

#include <numeric>

#include "engine/canvas/rect.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::vector<Rect*> shownEntries(const SceneObject& list) {
    std::vector<Rect*> entries;
    for (int i = 0; i < list.childCount(); ++i) {
        Rect* rect = list.child(i).findAs<Rect>();
        if (rect && list.child(i).shown()) entries.push_back(rect);
    }
    return entries;
}

void centerAt(Rect& entry, Vec2 point) {
    // An entry's pivot need not be at its middle, so the middle's own offset is taken off.
    const Vec3 position(point - entry.area().center(), 0);
    if (position != entry.object().localPosition()) entry.object().setLocalPosition(position);
}

}  // namespace

void ListLayout::describe(Description<ListLayout>& d) {
    SETTINGS(d, horizontal, lanes, spacing, padding);
    d.expects("at least one lane", [](const ListLayout& list) { return list.lanes > 0; });
}

void ListLayout::arrange() {
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;
    const std::vector<Rect*> entries = shownEntries(object());

    // A line is the entries that stand side by side; it is as long as its longest.
    std::vector<float> lineLengths((entries.size() + lanes - 1) / lanes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        lineLengths[i / lanes] = std::max(lineLengths[i / lanes], entries[i]->size[along]);
    }
    Rect& rect = object().get<Rect>();
    Vec2 size = rect.size;
    // Three lines of 20 with spacing 8 and padding 4 give 60 + 16 + 8 = 84. Without entries the
    // sum is -8, which the floor of 0 removes, so only the padding is left.
    size[along] = std::max(std::accumulate(lineLengths.begin(), lineLengths.end(), 0.0f) +
                               spacing * (static_cast<float>(lineLengths.size()) - 1),
                           0.0f) +
                  2 * padding;
    rect.resize(size);

    // Y grows upward, so it is flipped to put the first line at the top.
    const Vec2 readingOrder(1, -1);
    float lineStart = padding - size[along] / 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float lineLength = lineLengths[i / lanes];
        const int lane = static_cast<int>(i) % lanes;
        Vec2 fromMiddle;
        fromMiddle[along] = lineStart + lineLength / 2;
        // Three lanes get the factors -1, 0 and 1; two get -0.5 and 0.5.
        fromMiddle[across] = (lane - (lanes - 1) / 2.0f) * (entries[i]->size[across] + spacing);
        centerAt(*entries[i], rect.area().center() + fromMiddle * readingOrder);
        if (lane == lanes - 1) lineStart += lineLength + spacing;
    }
}

}  // namespace engine
