#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/content/node.h"
#include "engine/scene/component.h"
#include "engine/scene/value.h"

namespace engine {

class ValueType;

/// Where the references of a value that is being loaded are looked up from.
struct LoadContext {
    SceneObject* object = nullptr;        ///< Whose component it is; none for an asset.
    std::span<SceneObject* const> roots;  ///< The top-level objects of the scene or template.

    /// Follows a reference as content writes it; null for `none`.
    SceneObject* resolve(const Node& reference) const;

    /// What `search` first finds in ever wider trees: the object's, its parent's, and so on to the whole scene.
    template <class T, class F>
    T* nearest(F search) const {
        for (SceneObject* tree : surroundings()) {
            if (T* found = search(*tree)) return found;
        }
        return nullptr;
    }
    std::vector<SceneObject*> surroundings() const;
};

/// A value somewhere in memory, with its type.
struct Place {
    void* value = nullptr;
    const ValueType* type = nullptr;

    explicit operator bool() const { return value != nullptr; }
};

using RefVisitor = std::function<void(AnyRef&)>;

/// How values of one C++ type are loaded, copied and inspected.
class ValueType {
public:
    virtual ~ValueType() = default;

    virtual void load(void* value, const Node& node, const LoadContext& context) const = 0;
    virtual void copy(void* to, const void* from) const = 0;
    /// Enums read as their names, references as the object's name or "none".
    virtual std::string text(const void* value) const = 0;
    virtual void visitRefs(void* /*value*/, const RefVisitor&) const {}

    /// A record's field, a vector's axis, or a field of the component that a Ref points at.
    virtual Place member(void* /*value*/, std::string_view /*name*/) const { return {}; }
    virtual Place element(void* /*value*/, int /*index*/) const { return {}; }
    virtual std::optional<int> size(const void* /*value*/) const { return {}; }
};

struct Field {
    std::string_view name;
    const ValueType* type;
    void* (*locate)(void* instance);
    bool isSetting;  ///< Loaded from content and copied to clones. Other fields are state, which is only inspected.

    Place in(void* instance) const { return {locate(instance), type}; }
};

/// Something that a component does when it is asked by name.
struct Operation {
    std::string_view name;
    /// False, and nothing happens, when the value is not what the operation takes.
    bool (*call)(Component& receiver, const Value& value);
    /// Reads an argument as content or a script writes it; null when the operation takes none.
    Value (*readArgument)(const Node& node, const LoadContext& context);
};

/// What a type's `describe` said. The "instance" of a component is its Component*, that of a record its address.
class TypeInfo {
public:
    struct Expectation {
        std::string_view what;
        std::function<bool(const void* instance)> holds;
    };

    std::string name;  ///< With its namespace: "Modularity.AirMove".
    bool belongsToEngine = false;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*matches)(const Component&) = nullptr;  ///< Also true for a subclass.
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<Expectation> expectations;
    std::function<void(void* instance)> afterLoad;

    const Field* findField(std::string_view name) const;
    const Operation* findOperation(std::string_view name) const;

    void loadField(void* instance, const Node& entry, const LoadContext& context) const;
    /// Rejects `node` unless the loaded instance meets the expectations; then lets it prepare itself.
    void finishLoading(void* instance, const Node& node) const;
};

}  // namespace engine
