/*
 * Builds detached object trees from plans in two passes. The constructor makes all objects and
 * components and pairs each component with its plan; loadFields then fills the fields and finishes
 * the components. The pairs point into plans_, which must therefore not change afterwards. Roots
 * stay the builder's until takeRoots, so a throw from loadFields lets the destructor release them.
 */
#include "engine/content/object_builder.h"

#include "engine/platform/quit_request.h"
#include "engine/scene/world.h"

namespace engine {

ObjectBuilder::ObjectBuilder(std::vector<ObjectPlan> plans) : plans_(std::move(plans)) {
    for (const ObjectPlan& plan : plans_) {
        if (quitRequested()) {
            // The destructor does not run for a constructor that throws.
            releaseRoots();
            throw LoadAbandoned();
        }
        roots_.push_back(&make(plan, nullptr));
    }
}

ObjectBuilder::~ObjectBuilder() {
    releaseRoots();
}

void ObjectBuilder::releaseRoots() {
    for (const Ref<SceneObject>& root : roots_) {
        if (root) service<World>().release(*root);
    }
    roots_.clear();
}

std::vector<SceneObject*> ObjectBuilder::roots() const {
    std::vector<SceneObject*> all;
    for (const Ref<SceneObject>& root : roots_) all.push_back(&*root);
    return all;
}

std::vector<SceneObject*> ObjectBuilder::takeRoots() {
    std::vector<SceneObject*> taken = roots();
    roots_.clear();
    return taken;
}

SceneObject& ObjectBuilder::make(const ObjectPlan& plan, SceneObject* parent) {
    SceneObject& object = service<World>().makeDetached(plan.name.empty() ? "Object" : plan.name, parent);
    object.tag_ = plan.tag;
    object.layer_ = plan.layer;
    object.shown_ = plan.shown;
    object.localPosition_ = plan.at;
    object.localRotation_ = fromAngles(plan.turn);
    object.localScale_ = plan.scale;
    for (const auto& component : plan.components) {
        components_.emplace_back(&object.attach(*component.type, component.enabled), &component);
    }
    for (const ObjectPlan& child : plan.children) make(child, &object);
    return object;
}

void ObjectBuilder::loadFields() {
    const std::vector<SceneObject*> tops = roots();
    for (const auto& [component, plan] : components_) {
        if (quitRequested()) throw LoadAbandoned();
        const LoadContext context{&component->object(), tops};
        for (const Node* field : plan->fields) plan->type->loadField(component, *field, context);
    }
    // A separate pass, because a component's checks may look at other components, whose fields
    // must be loaded by then.
    for (const auto& [component, plan] : components_) plan->type->finishLoading(component, *plan->node);
}

}  // namespace engine
