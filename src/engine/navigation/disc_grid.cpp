/*
 * Sorts discs into a fixed square of cells by position, and answers which of them are near a given
 * one. The grid is filled with add() and then searched with around(); clear() must come before the
 * next filling, and touches only the cells that were used.
 */
#include "engine/navigation/disc_grid.h"

#include <utility>

namespace engine {

namespace {

constexpr float kCellSize = 2;
/// Discs whose heights differ by more than this and their radii pass over one another.
constexpr float kLevelHeight = 2;

}  // namespace

template <class F>
void DiscGrid::forCellsNear(const Vec3& center, float reach, F visit) {
    const glm::ivec3 first(floor((center - reach) / kCellSize));
    // A reach wider than the grid would wrap onto cells already visited, so it stops after 64 per
    // axis.
    const glm::ivec3 last = min(glm::ivec3(floor((center + reach) / kCellSize)), first + (kSide - 1));
    for (int z = first.z; z <= last.z; ++z) {
        // The mask wraps negative cells too: -1 lands on 63. Places 128 units apart share a cell,
        // which the distance test in around() sorts out.
        for (int x = first.x; x <= last.x; ++x) visit(cells_[(z & (kSide - 1)) * kSide + (x & (kSide - 1))]);
    }
}

void DiscGrid::clear() {
    for (std::vector<int>* cell : usedCells_) cell->clear();
    usedCells_.clear();
    entries_.clear();
    search_ = 0;
}

void DiscGrid::add(const Disc& disc) {
    if (disc.radius <= 0) return;
    forCellsNear(disc.center, disc.radius, [this](std::vector<int>& cell) {
        if (cell.empty()) usedCells_.push_back(&cell);
        cell.push_back(static_cast<int>(entries_.size()));
    });
    entries_.push_back({disc});
}

const std::vector<Disc>& DiscGrid::around(const Disc& self, float gap) {
    found_.clear();
    ++search_;
    forCellsNear(self.center, self.radius + gap, [&](const std::vector<int>& cell) {
        for (const int index : cell) {
            auto& [other, lastSearch] = entries_[index];
            // Marks the entry and skips it if this search has marked it before. Searches count
            // from 1, so a new entry's 0 matches none.
            if (std::exchange(lastSearch, search_) == search_) continue;
            const Vec3 offset = other.center - self.center;
            const float radii = self.radius + other.radius;
            const bool near = squaredLength(flat(offset)) < (radii + gap) * (radii + gap);
            if (near && std::abs(offset.y) < kLevelHeight + radii && other.owner != self.owner) found_.push_back(other);
        }
    });
    return found_;
}

}  // namespace engine
