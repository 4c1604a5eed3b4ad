#pragma once

// What the layers hold in the arenas.

inline constexpr int kArenaPlayerLayer = 8;
inline constexpr int kArenaFloorLayer = 12;  ///< It takes blood decals.
inline constexpr int kFenceLayer = 14;       ///< Stops charges and knock-backs, but not bullets.
inline constexpr int kZombieLayer = 15;
inline constexpr int kArenaBulletLayer = 16;
inline constexpr int kEnemyShotsPassLayer = 17;
