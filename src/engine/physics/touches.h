#pragma once

#include <map>

#include "engine/physics/collider_index.h"

namespace engine {

/// Two colliders that meet, or did at the last report.
struct Touch {
    enum class Kind { None, Contact, Trigger };

    std::shared_ptr<Proxy> first;  ///< The older one.
    std::shared_ptr<Proxy> second;
    Patch patch;
    Kind kind = Kind::None;
    Kind unreported = Kind::None;  ///< How it began, so that one that is over within the step is still reported.
    bool toldOfContact = false;
    bool toldOfTrigger = false;
};

/// Something that a body is in contact with has moved or gone.
struct Disturbance {
    Body* body;
    const Body* cause;  ///< That thing's body, if it has one.
};

/// Keeps track of which colliders meet, and makes the contact and trigger calls, in the order of the objects' serials.
class Touches {
public:
    /// Looks again at the colliders that changed.
    std::vector<Disturbance> update();
    /// Makes the calls for one step: triggers, then contacts.
    void report();
    /// Makes the last calls about a collider while it can still be read.
    void endAllOf(const Collider& collider);

    template <class Visit>
    void forEachContact(Visit&& visit) const {
        for (const auto& entry : touches_) {
            if (entry.second.kind == Touch::Kind::Contact) visit(entry.second);
        }
    }

private:
    void findPartners(Proxy& proxy, const ColliderIndex& index);
    void examine(Proxy& first, Proxy& second, const LayerRules& rules);

    std::map<std::pair<Proxy::Order, Proxy::Order>, Touch> touches_;
};

}  // namespace engine
