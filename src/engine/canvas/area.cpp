/*
 * Reads places and margins from content, in the forms that area.h lists, and turns them into
 * vectors measured from the bottom left. Other forms are rejected at their node.
 */
#include "engine/canvas/area.h"

#include <array>

#include "engine/content/value_types.h"

namespace engine {

Spot Spot::fromContent(const Node& node) {
    if (node.isList()) return {readValue<Vec2>(node)};

    // Row by row from the bottom left.
    constexpr std::array kNames{"bottom_left", "bottom",   "bottom_right", "left",     "center",
                                "right",       "top_left", "top",          "top_right"};
    const auto found = std::ranges::find(kNames, node.text());
    if (found == kNames.end()) node.reject("expected two shares, or a place such as center, top or bottom_left");
    const auto index = found - kNames.begin();
    // Whole-number division gives the row: "top" has index 7, so column 1 and row 2, which halve
    // to (0.5, 1).
    return {Vec2(index % 3, index / 3) / 2.0f};
}

Edges Edges::fromContent(const Node& node) {
    std::vector<float> n;
    for (const Node* item : node.oneOrMany()) n.push_back(item->number());
    if (n.size() == 1) return {Vec2(n[0]), Vec2(n[0])};
    if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
    if (n.size() != 4) node.reject("expected one number, [horizontal, vertical] or [left, top, right, bottom]");
    // Content goes clockwise from the left, so [1, 2, 3, 4] becomes low (1, 4) and high (3, 2).
    return {{n[0], n[3]}, {n[2], n[1]}};
}

}  // namespace engine
