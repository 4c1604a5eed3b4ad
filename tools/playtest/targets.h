#pragma once

// How a script names components, fields and objects.

#include "engine/scene/scene.h"

namespace playtest {

using namespace engine;

/// A name that is well formed, but stands for nothing in the scene as it is now.
class Missing : public Fault {
public:
    using Fault::Fault;
};

/// `Type.rest` or `TARGET:Type.rest`, taken apart.
struct Member {
    std::string holder;  ///< The TARGET, if one is given.
    const TypeInfo* type = nullptr;
    std::string rest;

    /// Nothing when the text does not start with a type.
    static std::optional<Member> tryParse(std::string_view text);
    static Member parse(std::string_view text);

    /// The holder's component of that type, or else the first in the scene, an active one if there is one.
    Component& component() const;
    /// `rest` up to its first step.
    std::string name() const { return rest.substr(0, rest.find_first_of(".[")); }
    const Operation& operation() const;
};

/// The components of that type on active objects, in the order of the tree.
std::vector<Component*> activeComponents(const TypeInfo& type);

/// Where `Type.field[2].field` or `Vars.field` is kept.
Place findPlace(std::string_view path);

/// All that a TARGET may mean, the active ones first.
std::vector<SceneObject*> findTargets(std::string_view target);
SceneObject& findTarget(std::string_view target);

/// The object tagged "Player", or else the camera.
SceneObject& playerOrCamera();

}  // namespace playtest
