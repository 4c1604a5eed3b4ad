#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <bit>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/layer_rules.h"

namespace engine {

/// What the index knows of a collider during one spell of being live.
struct Proxy : std::enable_shared_from_this<Proxy> {
    /// Contacts and trigger calls need a watcher on one side, so the rest never look at each other.
    enum Group { kScenery, kMover, kWatcher, kGroupCount };
    /// Its object's serial, then a count of enablings: an order that repeats from run to run.
    using Order = std::pair<std::uint64_t, std::uint64_t>;

    Ref<Collider> collider;
    Order order;
    Shape shape;
    Bounds bounds;
    Body* body = nullptr;
    int layer = 0;
    bool isTrigger = false;
    bool isCharacter = false;
    bool hasMoved = false;
    bool isGone = false;     ///< Its collider was disabled.
    bool isStale = false;    ///< The fields above are out of date.
    bool isChanged = false;  ///< What it touches is out of date.

    std::uint64_t lineage = 0;  ///< A digest of the objects above it when `body` was found; 0 to find it again.
    btDbvtNode* leaf = nullptr;
    Group group = kScenery;

    bool isScenery() const { return !body && !isCharacter && !hasMoved; }
};

/// Finds live colliders by place. It keeps one tree for each group and layer, so a query skips what it does not ask
/// for, and it catches up only with the colliders that changed.
class ColliderIndex {
public:
    using Proxies = std::vector<std::shared_ptr<Proxy>>;

    std::shared_ptr<Proxy> add(Collider& collider);
    void remove(Proxy& proxy);
    void markStale(Proxy& proxy);
    /// Catches up with every move. Queries see the world as of the last call.
    void sync();
    /// The proxies that changed or went since the last call. Whoever takes them clears their `isChanged`.
    Proxies takeChanged() { return std::exchange(changed_, {}); }

    /// The colliders that move with a body.
    std::span<Proxy* const> partsOf(const Body& body) const;

    /// Visits the proxies on the mask's layers whose bounds overlap `area`, from `firstGroup` on.
    template <class Visit>
    void forEachIn(const Bounds& area, int mask, Visit&& visit, Proxy::Group firstGroup = Proxy::kScenery) const {
        search(
            firstGroup, mask, [&](const Bounds& bounds) { return bounds.overlaps(area); }, visit);
    }

    /// Visits those that a shape may touch on its way. The visitor may shorten `reach`.
    template <class Visit>
    void forEachAlong(const Shape& shape, const Vec3& direction, const float& reach, int mask, Visit&& visit) const {
        const Path path(shape, direction);
        search(
            Proxy::kScenery, mask, [&](const Bounds& bounds) { return path.crosses(bounds, reach); }, visit);
    }

    /// A strike, and what was struck.
    struct Obstacle : Strike {
        const Proxy* proxy = nullptr;
    };

    /// The nearest strike for which `counts(proxy, strike)` holds; of equally near ones, that on the oldest collider.
    template <class Counts>
    std::optional<Obstacle> firstStruck(const Shape& capsule, const Vec3& direction, float reach, int mask,
                                        Counts&& counts) const {
        std::optional<Obstacle> first;
        forEachAlong(capsule, direction, reach, mask, [&](const Proxy& proxy) {
            const std::optional<Strike> strike = sweep(capsule, direction, reach, proxy.shape);
            if (!strike || !counts(proxy, *strike)) return;
            if (first && strike->distance == reach && first->proxy->order < proxy.order) return;
            first = Obstacle{*strike, &proxy};
            reach = strike->distance;
        });
        return first;
    }

private:
    /// The space that a shape's bounds pass through.
    class Path {
    public:
        Path(const Shape& shape, const Vec3& direction);
        bool crosses(const Bounds& bounds, float reach) const {
            const Vec3 toLow = (bounds.low - start_.high) * slowness_;
            const Vec3 toHigh = (bounds.high - start_.low) * slowness_;
            const Vec3 enter = min(toLow, toHigh), leave = max(toLow, toHigh);
            return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, reach});
        }

    private:
        Bounds start_;
        Vec3 slowness_;  ///< Distance travelled per unit along each axis.
    };

    template <class Wanted, class Visit>
    void search(int firstGroup, int mask, const Wanted& wanted, Visit& visit) const {
        for (int group = firstGroup; group < Proxy::kGroupCount; ++group) {
            for (auto layers = static_cast<unsigned>(mask & usedLayers_[group]); layers; layers &= layers - 1) {
                if (const btDbvtNode* root = trees_[group][std::countr_zero(layers)].m_root)
                    descend(*root, wanted, visit);
            }
        }
    }

    template <class Wanted, class Visit>
    static void descend(const btDbvtNode& node, const Wanted& wanted, Visit& visit) {
        const btVector3 &low = node.volume.Mins(), &high = node.volume.Maxs();
        if (!wanted(Bounds{{low.x(), low.y(), low.z()}, {high.x(), high.y(), high.z()}})) return;
        if (node.isinternal()) {
            descend(*node.childs[0], wanted, visit);
            descend(*node.childs[1], wanted, visit);
        } else if (Proxy& proxy = *static_cast<Proxy*>(node.data); wanted(proxy.bounds)) {
            visit(proxy);
        }
    }

    void refresh(Proxy& proxy);
    void setBody(Proxy& proxy, Body* body);
    void shelve(Proxy& proxy, int layer);
    void unshelve(Proxy& proxy);
    void markChanged(Proxy& proxy);

    std::array<std::array<btDbvt, kLayerCount>, Proxy::kGroupCount> trees_;
    std::array<int, Proxy::kGroupCount> usedLayers_{};
    std::unordered_map<const Body*, std::vector<Proxy*>> parts_;
    Proxies stale_;
    Proxies changed_;
    std::uint64_t enablings_ = 0;
    int newScenery_ = 0;  ///< Added since the scenery's trees were last balanced.
};

/// The run's index, up to date.
ColliderIndex& syncedColliders();

}  // namespace engine
