#pragma once

#include "engine/content/object_plan.h"

namespace engine {

/// Makes detached objects from plans. All objects and components exist before any field is read, so a reference may
/// lead anywhere. Unless `finish` succeeds, nothing is left behind.
class ObjectBuilder {
public:
    explicit ObjectBuilder(std::vector<ObjectPlan> plans);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    const std::vector<SceneObject*>& roots() const { return roots_; }
    /// Reads every field, and checks what the components expect of them.
    void finish();

private:
    SceneObject& make(const ObjectPlan& plan, SceneObject* parent);

    std::vector<ObjectPlan> plans_;
    std::vector<SceneObject*> roots_;
    std::vector<std::pair<Component*, const ObjectPlan::ComponentPlan*>> components_;
    bool finished_ = false;
};

}  // namespace engine
