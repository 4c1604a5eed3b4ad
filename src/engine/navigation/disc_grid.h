#pragma once

#include <vector>

#include "engine/navigation/disc.h"

namespace engine {

/// This frame's discs by where they are, so that finding neighbours does not grow with the crowd.
class DiscGrid {
public:
    void clear();
    void add(const Disc& disc);
    /// The others on its level whose edges are within `gap` of its own. Good until the next call.
    const std::vector<Disc>& around(const Disc& self, float gap);

private:
    static constexpr int kSide = 64;  ///< Cells. The world wraps round onto them.

    struct Entry {
        Disc disc;
        int lastSearch = 0;  ///< A disc lies in several cells, but is to be found once.
    };

    template <class F>
    void forCellsNear(const Vec3& center, float reach, F visit);

    std::vector<Entry> entries_;
    std::vector<std::vector<int>> cells_{kSide * kSide};
    std::vector<std::vector<int>*> usedCells_;
    std::vector<Disc> found_;
    int search_ = 0;
};

}  // namespace engine
