#pragma once

#include "engine/content/value_types.h"

namespace engine {

/// Calls `read` with each document that `node` is based on, the furthest first, and last with `node` itself.
template <class F>
void readWithBases(const Node& node, F&& read, int depth = 0) {
    constexpr int kDeepest = 16;
    if (const Node* bases = node.find("base")) {
        if (depth > kDeepest) bases->reject("this is based on itself");
        for (const Node* base : bases->oneOrMany()) {
            const Node* document = nullptr;
            detail::loadFor(*base, [&] { document = &content().document(base->text()); });
            readWithBases(*document, read, depth + 1);
        }
    }
    read(node);
}

}  // namespace engine
