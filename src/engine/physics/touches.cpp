/*
 * Keeps the table of touches in step with the colliders that changed. An update first marks the
 * touches of changed colliders as over, then searches round each of these colliders and revives or
 * adds what still meets. Touches that ended stay in the table, since report needs them for the
 * last calls and removes them afterwards. The bodies whose contacts moved or went are returned to
 * the caller.
 */
#include "engine/physics/touches.h"

#include "engine/base/services.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"

namespace engine {
namespace {

using Kind = Touch::Kind;

bool isSimulated(const Proxy& proxy) {
    return proxy.body && !proxy.body->kinematic;
}

// A trigger needs only a body to notice scenery, even a kinematic one; a solid collider needs a
// body that is simulated.
bool watchesScenery(const Proxy& proxy) {
    return proxy.isTrigger ? proxy.body != nullptr : isSimulated(proxy);
}

/// Whether `watcher` would report `other` if they met.
bool watches(const Proxy& watcher, const Proxy& other) {
    const bool isKeen = watcher.isTrigger || (watcher.body && !other.isTrigger);
    return isKeen && (!other.isScenery() || watchesScenery(watcher));
}

Kind kindBetween(const Proxy& a, const Proxy& b, const LayerRules& rules) {
    // Colliders that share a body, or the first part of their order, cannot move against each
    // other and never touch.
    const bool moveAsOne = (a.body && a.body == b.body) || a.order.first == b.order.first;
    if (moveAsOne || !(watches(a, b) || watches(b, a))) return Kind::None;
    if (a.isTrigger || b.isTrigger) return Kind::Trigger;
    return rules.blocking(a.layer) & layerBit(b.layer) ? Kind::Contact : Kind::None;
}

}  // namespace

std::vector<Disturbance> Touches::update() {
    ColliderIndex& index = syncedColliders();
    const ColliderIndex::Proxies changed = index.takeChanged();
    // With no change the touches keep their kind, and report goes on making the stay calls from
    // them.
    if (changed.empty()) return {};

    for (auto& [key, touch] : touches_) {
        if (touch.first->isChanged || touch.second->isChanged) touch.kind = Kind::None;
    }
    for (const auto& proxy : changed) {
        if (proxy->leaf) findPartners(*proxy, index);
    }

    std::vector<Disturbance> disturbed;
    for (const auto& [key, touch] : touches_) {
        // A contact that has just ended still counts if game code was told of it, so that a body
        // is disturbed when its support goes away.
        if (touch.kind != Kind::Contact && !touch.toldOfContact) continue;
        const Proxy &first = *touch.first, &second = *touch.second;
        if (first.isChanged && second.body) disturbed.push_back({second.body, first.body});
        if (second.isChanged && first.body) disturbed.push_back({first.body, second.body});
    }
    // The flags are cleared last, because both the search and the loop above depend on them.
    for (const auto& proxy : changed) proxy->isChanged = false;
    return disturbed;
}

void Touches::findPartners(Proxy& proxy, const ColliderIndex& index) {
    const LayerRules& rules = service<LayerRules>();
    const Proxy::Group firstGroup = watchesScenery(proxy)            ? Proxy::kScenery
                                    : proxy.group == Proxy::kWatcher ? Proxy::kMover
                                                                     : Proxy::kWatcher;
    const auto consider = [&](Proxy& other) {
        // When both have changed, each finds the other, but only the older one's search examines
        // the pair. The proxy itself is skipped the same way, being changed and not older than
        // itself.
        if (proxy.order < other.order) {
            examine(proxy, other, rules);
        } else if (!other.isChanged) {  // Otherwise the older one examines the pair.
            examine(other, proxy, rules);
        }
    };
    // The bounds are widened because solid shapes up to 0.02 apart are in contact. The noticing
    // mask includes the blocking layers, so one search serves both kinds.
    index.forEachIn(proxy.bounds.widened(kContactGap), rules.noticing(proxy.layer), consider, firstGroup);
}

void Touches::examine(Proxy& first, Proxy& second, const LayerRules& rules) {
    const Kind kind = kindBetween(first, second, rules);
    if (kind == Kind::None) return;
    const Patch patch = patchBetween(first.shape, second.shape, kind == Kind::Contact ? kContactGap : 0);
    if (patch.count == 0) return;

    // The older collider comes first in the key, so a pair has a single entry. A touch found again
    // keeps what it has been told, and is reported as staying instead of beginning anew.
    const auto [place, isNew] = touches_.try_emplace({first.order, second.order});
    Touch& touch = place->second;
    if (isNew) touch = {.first = first.shared_from_this(), .second = second.shared_from_this(), .unreported = kind};
    touch.kind = kind;
    touch.patch = patch;
}

}  // namespace engine
