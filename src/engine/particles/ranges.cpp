/*
 * Turns a content node into a Range; a lone number fills both ends, because high defaults to low.
 */
#include "engine/particles/ranges.h"

namespace engine {

Range Range::fromContent(const Node& node) {
    if (node.isScalar()) return {node.number()};
    const std::vector<Node>& ends = node.items();
    if (ends.size() != 2 || ends[0].number() > ends[1].number()) node.reject("expected a number or [low, high]");
    return {ends[0].number(), ends[1].number()};
}

}  // namespace engine
