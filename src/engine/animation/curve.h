#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Up to four numbers that change over a clip. Its time runs from 0 to 1.
class Curve {
public:
    enum class Shape { Smooth, Linear, Stepped };
    struct Key {
        float time;
        Vec4 value;
        Vec4 slope{0};
    };

    Curve() = default;
    /// In a loop the last key leads on to the first. A smooth curve never overshoots its keys.
    Curve(std::vector<Key> keys, Shape shape, bool loops);

    bool empty() const { return keys_.empty(); }
    Vec4 at(float time) const;

private:
    void closeLoop();
    void findSlopes(bool loops);

    std::vector<Key> keys_;
    Shape shape_ = Shape::Smooth;
};

}  // namespace engine
