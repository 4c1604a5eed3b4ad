/*
 * Keeps a proxy for each live collider and files it in a bounding-volume tree by group and layer.
 * Changes only queue proxies; sync() then rereads each one's shape, body and trigger flag, and
 * moves its leaf if need be. Each refreshed or removed proxy also joins the changed list, which is
 * held until takeChanged() empties it.
 */
#include "engine/physics/collider_index.h"

#include "engine/base/services.h"
#include "engine/physics/body.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/casts.h"
#include "engine/physics/character.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kRoomToMove = 0.4f;  ///< How far a collider may stray before its tree has to change.
constexpr int kRebalanceAfter = 200;
constexpr int kSmallBranch = 8;

// Covers only the objects above, not the object itself, and depends on their order. An object with
// no parent gives 1, which differs from the 0 that forces a new search.
std::uint64_t lineageOf(const SceneObject& object) {
    std::uint64_t digest = 1;
    for (const SceneObject* above = &object; (above = above->parent().orNull());) {
        digest = digest * 1'000'003 + above->serial();
    }
    return digest;
}

bool isFinite(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    // One infinite or NaN side is enough to spoil the sum, so a single test covers all three axes.
    return std::isfinite(size.x + size.y + size.z);
}

}  // namespace

ColliderIndex& syncedColliders() {
    ColliderIndex& index = service<ColliderIndex>();
    index.sync();
    return index;
}

ColliderIndex::Path::Path(const Shape& shape, const Vec3& direction) : start_(shape.bounds().widened(kSkin)) {
    constexpr float kNever = 1e20f;  // Finite, since zero times infinity is no number.
    for (int axis = 0; axis < 3; ++axis) slowness_[axis] = std::clamp(1 / direction[axis], -kNever, kNever);
}

std::shared_ptr<Proxy> ColliderIndex::add(Collider& collider) {
    auto proxy = std::make_shared<Proxy>();
    proxy->collider = collider;
    proxy->order = {collider.object().serial(), ++enablings_};
    proxy->isCharacter = dynamic_cast<Character*>(&collider) != nullptr;
    markStale(*proxy);
    return proxy;
}

void ColliderIndex::remove(Proxy& proxy) {
    // A removed proxy may still wait in the stale list, where sync() skips it by this flag.
    proxy.isGone = true;
    unshelve(proxy);
    setBody(proxy, nullptr);
    markChanged(proxy);
}

void ColliderIndex::markStale(Proxy& proxy) {
    if (!std::exchange(proxy.isStale, true)) stale_.push_back(proxy.shared_from_this());
}

void ColliderIndex::markChanged(Proxy& proxy) {
    if (!std::exchange(proxy.isChanged, true)) changed_.push_back(proxy.shared_from_this());
}

void ColliderIndex::sync() {
    for (const auto& proxy : stale_) {
        if (!proxy->isGone) refresh(*proxy);
    }
    stale_.clear();

    // A map arrives street by street, which grows a lopsided tree.
    if (newScenery_ < kRebalanceAfter) return;
    for (btDbvt& tree : trees_[Proxy::kScenery]) tree.optimizeTopDown(kSmallBranch);
    newScenery_ = 0;
}

void ColliderIndex::refresh(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Shape shape = collider.shape();
    // The first refresh has no leaf yet, so being placed does not count as a move. Once set, the
    // flag stays, and the collider no longer counts as scenery.
    proxy.hasMoved |= proxy.leaf && (shape.center != proxy.shape.center || shape.rotation != proxy.shape.rotation);
    proxy.shape = shape;
    proxy.bounds = shape.bounds();
    proxy.isTrigger = collider.isTrigger();
    proxy.isStale = false;

    // The body is looked up again only when the parents change. This must come before shelve(),
    // which picks the group by whether there is a body.
    if (const std::uint64_t lineage = lineageOf(collider.object()); lineage != proxy.lineage) {
        proxy.lineage = lineage;
        setBody(proxy, collider.body().orNull());
    }
    if (shape.isEmpty() || !isFinite(proxy.bounds)) {
        unshelve(proxy);
    } else {
        shelve(proxy, collider.object().layer() & (kLayerCount - 1));
    }
    markChanged(proxy);
}

void ColliderIndex::setBody(Proxy& proxy, Body* body) {
    if (body == proxy.body) return;
    if (proxy.body) {
        std::vector<Proxy*>& parts = parts_[proxy.body];
        std::erase(parts, &proxy);
        // Dropping the empty list keeps the map free of keys for bodies that have no parts left.
        if (parts.empty()) parts_.erase(proxy.body);
    }
    proxy.body = body;
    if (body) parts_[body].push_back(&proxy);
}

std::span<Proxy* const> ColliderIndex::partsOf(const Body& body) const {
    const auto found = parts_.find(&body);
    return found == parts_.end() ? std::span<Proxy* const>() : found->second;
}

void ColliderIndex::shelve(Proxy& proxy, int layer) {
    const Proxy::Group group = proxy.isTrigger || proxy.body ? Proxy::kWatcher
                               : proxy.isScenery()           ? Proxy::kScenery
                                                             : Proxy::kMover;
    // Must run before the two fields below change, because unshelve() uses them to find the tree
    // that holds the leaf.
    if (group != proxy.group || layer != proxy.layer) unshelve(proxy);
    proxy.group = group;
    proxy.layer = layer;

    btDbvt& tree = trees_[group][layer];
    btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(proxy.bounds.low), toBullet(proxy.bounds.high));
    if (proxy.leaf) {
        // The leaf stays put while its roomier volume still holds the new bounds, so a query has
        // to test the proxy's exact bounds as well.
        tree.update(proxy.leaf, volume, kRoomToMove);
        return;
    }
    proxy.leaf = tree.insert(volume, &proxy);
    // The bit stays set when the tree empties again; search() copes by checking for a null root.
    usedLayers_[group] |= layerBit(layer);
    newScenery_ += group == Proxy::kScenery;
}

void ColliderIndex::unshelve(Proxy& proxy) {
    if (!proxy.leaf) return;
    trees_[proxy.group][proxy.layer].remove(std::exchange(proxy.leaf, nullptr));
    // Scenery counted before the last rebalance can leave after it, so the count stops at 0.
    newScenery_ -= proxy.group == Proxy::kScenery && newScenery_ > 0;
}

}  // namespace engine
