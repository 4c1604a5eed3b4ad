/*
 * Turns keys into a curve that can be sampled at a given time. The constructor sorts the keys,
 * closes a loop with copied keys and works out the slopes, so `at` has only to find two neighbours
 * and interpolate.
 */
#include "engine/animation/curve.h"

namespace engine {
namespace {

/// The harmonic mean of the slopes on either side, and level at a peak: this is what prevents overshoot.
Vec4 slopeAt(const Curve::Key& before, const Curve::Key& key, const Curve::Key& after) {
    const Vec4 in = (key.value - before.value) / (key.time - before.time);
    const Vec4 out = (after.value - key.value) / (after.time - key.time);
    Vec4 slope{0};
    for (int i = 0; i < Vec4::length(); ++i) {
        // Slopes 1 and 3 give 1.5. A change of sign or a flat side leaves 0, and the divisor is
        // then not used.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Shape shape, bool loops) : keys_(std::move(keys)), shape_(shape) {
    std::ranges::stable_sort(keys_, {}, &Key::time);
    // Of keys at the same time the first given stays; a repeat would leave a span of 0 to divide
    // by.
    const auto repeats = std::ranges::unique(keys_, {}, &Key::time);
    keys_.erase(repeats.begin(), repeats.end());
    if (keys_.size() < 2) return;

    // Keys at both 0 and 1 say for themselves how the cycle ends, as a full turn must.
    const bool wraps = loops && keys_.back().time - keys_.front().time < 1;
    if (wraps) closeLoop();
    findSlopes(wraps);
}

// Keys at 0.25 and 0.75 gain copies at -0.25 and 1.25, so both sides of the seam have neighbours.
void Curve::closeLoop() {
    const Key first = keys_.front();
    const Key last = keys_.back();
    keys_.insert(keys_.begin(), {last.time - 1, last.value});
    keys_.push_back({first.time + 1, first.value});
}

void Curve::findSlopes(bool loops) {
    const std::size_t last = keys_.size() - 1;
    for (std::size_t i = 1; i < last; ++i) keys_[i].slope = slopeAt(keys_[i - 1], keys_[i], keys_[i + 1]);
    if (!loops) return;
    // The copies take the slopes of their originals, which keeps the seam smooth.
    keys_.front().slope = keys_[last - 1].slope;
    keys_.back().slope = keys_[1].slope;
}

// Needs at least one key. Outside the keys the value of the nearer end holds.
Vec4 Curve::at(float time) const {
    const auto next = std::ranges::find_if(keys_, [&](const Key& key) { return key.time > time; });
    if (next == keys_.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_.end() || shape_ == Shape::Stepped) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 rise = next->value - from.value;
    if (shape_ == Shape::Linear) return from.value + rise * t;
    const Vec4 bulge = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return from.value + rise * (t * t * (3 - 2 * t)) + bulge;
}

}  // namespace engine
