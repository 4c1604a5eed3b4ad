// The half of Touches that talks to game code. A call may hide, move, remove or clone anything, but none of that
// reaches the table of touches before the next update, so the table is safe to walk meanwhile.

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/touches.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Kind = Touch::Kind;
using TriggerCall = void (Component::*)(Collider&);
using ContactCall = void (Component::*)(const Contact&);

void tellTrigger(const Touch& touch, TriggerCall call) {
    Collider &first = *touch.first->collider, &second = *touch.second->collider;
    if (first.object().active()) first.object().tell(call, second);
    if (second.object().active()) second.object().tell(call, first);
}

void tellSide(const Proxy& side, Collider& other, const Vec3& point, const Vec3& normal, ContactCall call) {
    const Contact contact{other, other.object(), point, normal};
    SceneObject& own = side.collider->object();
    const Body* body = side.isGone ? side.collider->body().orNull() : side.body;
    SceneObject* carrier = body ? &body->object() : &own;
    if (own.active()) own.tell(call, contact);
    if (carrier != &own && carrier->active()) carrier->tell(call, contact);
}

void tellContact(const Touch& touch, ContactCall call) {
    const Separation& at = touch.patch.points[0];
    tellSide(*touch.first, *touch.second->collider, at.point, at.normal, call);
    tellSide(*touch.second, *touch.first->collider, at.point, -at.normal, call);
}

/// What to report now. Nothing begins or stays with a collider that an earlier call has just disabled.
Kind kindToReport(const Touch& touch) {
    if (touch.first->isGone || touch.second->isGone) return Kind::None;
    return touch.unreported == Kind::None ? touch.kind : touch.unreported;
}

void reportTriggerExit(Touch& touch) {
    if (kindToReport(touch) == Kind::Trigger || !std::exchange(touch.toldOfTrigger, false)) return;
    tellTrigger(touch, &Component::onTriggerExit);
}

void reportTrigger(Touch& touch) {
    if (kindToReport(touch) != Kind::Trigger) return;
    tellTrigger(touch,
                std::exchange(touch.toldOfTrigger, true) ? &Component::onTriggerStay : &Component::onTriggerEnter);
}

/// A contact outlasts one side's turning into a trigger: that is how a shot passes through a wall, and learns when it
/// is out again.
void reportContactEnd(Touch& touch) {
    if (kindToReport(touch) != Kind::None || !std::exchange(touch.toldOfContact, false)) return;
    tellContact(touch, &Component::onContactEnd);
}

void reportContact(Touch& touch) {
    if (kindToReport(touch) != Kind::Contact) return;
    tellContact(touch,
                std::exchange(touch.toldOfContact, true) ? &Component::onContactStay : &Component::onContactBegin);
}

}  // namespace

void Touches::report() {
    for (const auto pass : {reportTriggerExit, reportTrigger, reportContactEnd, reportContact}) {
        for (auto& entry : touches_) pass(entry.second);
    }
    for (auto& entry : touches_) entry.second.unreported = Kind::None;
    std::erase_if(touches_, [](const auto& entry) {
        const Touch& touch = entry.second;
        return touch.kind == Kind::None && !touch.toldOfContact && !touch.toldOfTrigger;
    });
}

void Touches::endAllOf(const Collider& collider) {
    std::vector<Touch> ended;
    std::erase_if(touches_, [&](const auto& entry) {
        const Touch& touch = entry.second;
        const bool ends = touch.first->collider.orNull() == &collider || touch.second->collider.orNull() == &collider;
        if (ends) ended.push_back(touch);
        return ends;
    });
    for (Touch& touch : ended) {
        syncedColliders();  // The other side's body may have been removed since the last step.
        reportTriggerExit(touch);
        reportContactEnd(touch);
        for (const auto& side : {touch.first, touch.second}) {
            if (side->body) side->body->wake();
        }
    }
}

}  // namespace engine
