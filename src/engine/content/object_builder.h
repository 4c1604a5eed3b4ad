#pragma once

#include "engine/content/object_plan.h"

namespace engine {

/// Makes detached objects from plans. All objects and components exist before any field is read, so a reference may
/// lead anywhere. Objects that are not taken from it go with it.
class ObjectBuilder {
public:
    explicit ObjectBuilder(std::vector<ObjectPlan> plans);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    SceneObject& firstRoot() const { return *roots_.front(); }
    /// Reads every field, and checks what the components expect of them.
    void loadFields();
    std::vector<SceneObject*> takeRoots();

private:
    std::vector<SceneObject*> roots() const;
    void releaseRoots();
    SceneObject& make(const ObjectPlan& plan, SceneObject* parent);

    std::vector<ObjectPlan> plans_;
    List<Ref<SceneObject>> roots_;
    std::vector<std::pair<Component*, const ObjectPlan::ComponentPlan*>> components_;
};

}  // namespace engine
