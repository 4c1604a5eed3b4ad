#pragma once

#include "engine/content/value_types.h"
#include "engine/math/random.h"

namespace engine {

/// A number that is drawn anew for each particle. Content writes one number, or `[low, high]`.
struct Range {
    float low = 0;
    float high = low;

    static Range fromContent(const Node& node);
    float draw(Random& random) const { return random.between(low, high); }
};

/// A value that changes over a particle's life. Content writes one value, or a list of evenly spaced ones.
template <class T>
struct OverLife {
    List<T> steps;

    static OverLife fromContent(const Node& node) {
        OverLife read;
        for (const Node* step : node.oneOrMany()) read.steps.push_back(readValue<T>(*step));
        if (read.steps.empty()) node.reject("expected at least one value");
        return read;
    }

    /// `progress` runs from 0 at birth to 1 at death.
    T at(float progress) const {
        const int last = steps.count() - 1;
        const float place = clamp01(progress) * static_cast<float>(last);
        const int before = static_cast<int>(place);
        return blend(steps[before], steps[std::min(before + 1, last)], place - static_cast<float>(before));
    }
};

}  // namespace engine
