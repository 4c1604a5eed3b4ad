/*
 * Maps each C++ field type to a single shared ValueType object that can load, copy, print and
 * search a value through a void pointer. valueType<T>() picks that object at compile time, and the
 * container types call it again for their elements, so a nested type is resolved one layer at a
 * time. Because the static type is lost behind the void pointer, a caller must pair a value with
 * the ValueType of exactly its own type. Assets take a further step: they are kept by the content
 * service under a type and a key, and a field receives only a pointer and a path.
 */
#pragma once

// The types that a described field may have:
//
//     bool  int  float  std::string  Vec2  Vec3  Color  any enum class
//     Ref<SceneObject>  Ref<a component>  Asset<T>  Event<...>  ObjectList
//     List<T>  std::optional<T>  std::map<std::string, T>
//     a record with `static void describe(Description<Self>&)`
//     anything with `static Self fromContent(const Node&)`

#include <map>

#include "engine/base/names.h"
#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/content/type_info.h"
#include "engine/scene/event.h"
#include "engine/scene/object_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Declared ahead because readValue and the container types below call it, while its definition
// needs those types complete.
template <class T>
const ValueType& valueType();

/// Reads one value of any of the types above.
template <class T>
T readValue(const Node& node, const LoadContext& context = {}) {
    // Starts from a value-initialized T, so T needs a default constructor, and whatever load
    // leaves untouched keeps its default.
    T value{};
    valueType<T>().load(&value, node, context);
    return value;
}

/// The asset at `path`, loaded on first use.
template <class T>
Asset<T> loadAsset(const std::string& path) {
    // The key holds the type as well as the path. The pointer passes through void and is cast back
    // to T below, so T::load must return a pointer to T itself, not to a base or a derived class.
    const auto [asset, storedPath] = content().keep(typeid(T), path, [&]() -> std::shared_ptr<void> {
        // A type with its own load(path) reads the file itself; any other is read as a content
        // document through its ValueType.
        if constexpr (requires { T::load(path); }) {
            return T::load(path);
        } else {
            return std::make_shared<T>(readValue<T>(content().document(path)));
        }
    });
    return {static_cast<const T*>(asset), storedPath};
}

namespace detail {

// Satisfied as soon as the call compiles, whatever it returns. It decides both how valueType reads
// T and whether an Asset<T> may be defined in place.
template <class T>
concept Described = requires(Description<T>& d) {
    T::describe(d);
};

// Where this is true, an optional is emptied and an asset field becomes an empty Asset.
bool isNone(const Node& node);
/// Runs `load`, and gives an error that names no place the place of `node`.
void loadFor(const Node& node, const std::function<void()>& load);

// Supplies the casts and copying by assignment for types that are held as a plain T. Subclasses
// that are templates write this->as, since a name in a dependent base is not found without it.
template <class T>
class Copyable : public ValueType {
protected:
    static T& as(void* value) { return *static_cast<T*>(value); }
    static const T& as(const void* value) { return *static_cast<const T*>(value); }
    void copy(void* to, const void* from) const override { as(to) = as(from); }
};

// Serves every enum through int, which is why valueType checks the size of the enum first.
class EnumType final : public Copyable<int> {
public:
    explicit EnumType(const EnumNames& names) : names_(names) {}
    void load(void* value, const Node& node, const LoadContext&) const override;
    void copy(void* to, const void* from) const override;
    std::string text(const void* value) const override;

private:
    // Held by reference in an object that lives until the program ends, so the names must live as
    // long.
    const EnumNames& names_;
};

// One class serves Ref<T> for every T: the differences are the target type and the pick function.
// It handles the value as an AnyRef, so the AnyRef part must lie at the address of the Ref.
class RefType final : public Copyable<AnyRef> {
public:
    using Pick = Entity* (*)(SceneObject&);
    RefType(const std::type_info& target, Pick pick) : target_(target), pick_(pick) {}
    void load(void* value, const Node& node, const LoadContext& context) const override;
    std::string text(const void* value) const override;
    void visitRefs(void* value, const RefVisitor& visit) const override { visit(as(value)); }
    Place member(void* value, std::string_view name) const override;

private:
    const std::type_info& target_;
    Pick pick_;
};

// Not a template, so it can't assign a T by itself; assign_ carries that one typed operation. It
// assigns the whole object, so members that describe doesn't mention are copied too.
class RecordType final : public ValueType {
public:
    using Assign = void (*)(void* to, const void* from);
    RecordType(const TypeInfo& info, Assign assign) : info_(info), assign_(assign) {}
    void load(void* value, const Node& node, const LoadContext& context) const override;
    void copy(void* to, const void* from) const override { assign_(to, from); }
    std::string text(const void* value) const override;
    void visitRefs(void* value, const RefVisitor& visit) const override;
    Place member(void* value, std::string_view name) const override;

private:
    const TypeInfo& info_;
    Assign assign_;
};

/// What can be done with any sequence once its size and its elements can be had.
class SequenceType : public ValueType {
public:
    void load(void* value, const Node& node, const LoadContext& context) const override;
    std::string text(const void* value) const override;
    void visitRefs(void* value, const RefVisitor& visit) const override;

private:
    /// Makes it hold `count` default elements.
    virtual void reset(void* value, int count) const = 0;
};

// Can't derive from Copyable as well as share the sequence code, so it repeats the casts and the
// copy.
template <class T>
class ListType final : public SequenceType {
    static_assert(!std::is_same_v<T, bool>, "a vector of bool has no addressable elements; use List<int>");
    static List<T>& as(void* value) { return *static_cast<List<T>*>(value); }
    static const List<T>& as(const void* value) { return *static_cast<const List<T>*>(value); }

    void copy(void* to, const void* from) const override { as(to) = as(from); }
    // The place points into the list's own storage, so it must not be used after reset has
    // replaced the list.
    Place element(void* value, int index) const override { return {&as(value)[index], &valueType<T>()}; }
    std::optional<int> size(const void* value) const override { return as(value).count(); }
    // Assigns a new list, so no old element survives. The parentheses ask for `count` elements;
    // braces could mean a list holding the number itself.
    void reset(void* value, int count) const override { as(value) = List<T>(static_cast<std::size_t>(count)); }
};

template <class T>
class OptionalType final : public Copyable<std::optional<T>> {
    void load(void* value, const Node& node, const LoadContext& context) const override {
        // A present value is read afresh and replaces the old one; nothing of the old value is
        // merged in.
        this->as(value) = isNone(node) ? std::optional<T>() : readValue<T>(node, context);
    }
    std::string text(const void* value) const override {
        return this->as(value) ? valueType<T>().text(&*this->as(value)) : "none";
    }
    void visitRefs(void* value, const RefVisitor& visit) const override {
        if (this->as(value)) valueType<T>().visitRefs(&*this->as(value), visit);
    }
    // The optional adds no level of its own: a name is looked up directly in the value inside, and
    // finds nothing when that is absent.
    Place member(void* value, std::string_view name) const override {
        return this->as(value) ? valueType<T>().member(&*this->as(value), name) : Place();
    }
};

template <class Map>
class MapType final : public Copyable<Map> {
    using T = typename Map::mapped_type;

    void load(void* value, const Node& node, const LoadContext& context) const override {
        // Without this, entries from an earlier load would stay. Should a key occur twice in the
        // node, the later entry wins.
        this->as(value).clear();
        for (const Node& entry : node.entries()) this->as(value)[entry.key()] = readValue<T>(entry, context);
    }
    std::string text(const void* value) const override {
        std::string all;
        // Runs in key order and ends each item with a separator, the last one too: items a and b
        // with texts 1 and 2 give "a: 1; b: 2; ".
        for (const auto& [key, item] : this->as(value)) all += key + ": " + valueType<T>().text(&item) + "; ";
        return all;
    }
    void visitRefs(void* value, const RefVisitor& visit) const override {
        for (auto& entry : this->as(value)) valueType<T>().visitRefs(&entry.second, visit);
    }
    // The entry is looked up, not created, so asking for an unknown name leaves the map as it was.
    // The place stays valid while other entries come and go, because a std::map doesn't move its
    // nodes.
    Place member(void* value, std::string_view name) const override {
        const auto found = this->as(value).find(std::string(name));
        return found == this->as(value).end() ? Place() : Place{&found->second, &valueType<T>()};
    }
    std::optional<int> size(const void* value) const override { return static_cast<int>(this->as(value).size()); }
};

// Accepts a path, none, or, where T can be read from a node, a definition written in place.
template <class T>
class AssetType final : public Copyable<Asset<T>> {
    void load(void* value, const Node& node, const LoadContext&) const override {
        Asset<T>& asset = this->as(value);
        // Must be decided at compile time: for a T that is neither described nor self-reading,
        // readValue<T> would find no ValueType and fail to compile.
        if constexpr (Described<T> || requires { T::fromContent(node); }) {
            // Only a node with structure is a definition; a scalar falls through and is taken as a
            // path. The definition is read with a default context, so the shared result can't
            // depend on which field loaded it first.
            if (!node.isScalar() && !isNone(node)) {
                // Equal definitions share one asset, so a template that is stamped many times is read once.
                const auto [kept, path] = content().keep(typeid(T), node.fingerprint(),
                                                         [&] { return std::make_shared<T>(readValue<T>(node)); });
                asset = {static_cast<const T*>(kept), path};
                return;
            }
        }
        loadFor(node, [&] { asset = isNone(node) ? Asset<T>() : loadAsset<T>(node.text()); });
    }
    std::string text(const void* value) const override { return this->as(value).path(); }
};

template <class T>
class SelfReadingType final : public Copyable<T> {
    void load(void* value, const Node& node, const LoadContext&) const override {
        this->as(value) = T::fromContent(node);
    }
    // Gives the name of the type, not the value, because T offers only a way to read itself.
    std::string text(const void*) const override { return nameOf(typeid(T)); }
};

// One overload per kind of field picks its ValueType.

const ValueType& typeFor(bool*);
const ValueType& typeFor(int*);
const ValueType& typeFor(float*);
const ValueType& typeFor(std::string*);
const ValueType& typeFor(Vec2*);
const ValueType& typeFor(Vec3*);
const ValueType& typeFor(Color*);
// Reached by pointer conversion from the event types derived from it, so one overload serves them
// all.
const ValueType& typeFor(AnyEvent*);
const ValueType& typeFor(ObjectList*);

// One object for each Type, built on first use, so the reference can be kept for good. The
// container types ask for their element's type inside their methods, not while being constructed,
// so building one doesn't build the others.
template <class Type>
const ValueType& theOne() {
    static const Type type{};
    return type;
}

template <class T>
const ValueType& typeFor(List<T>*) {
    return theOne<ListType<T>>();
}
template <class T>
const ValueType& typeFor(std::optional<T>*) {
    return theOne<OptionalType<T>>();
}
template <class T, class Less>
const ValueType& typeFor(std::map<std::string, T, Less>*) {
    return theOne<MapType<std::map<std::string, T, Less>>>();
}
template <class T>
const ValueType& typeFor(Asset<T>*) {
    return theOne<AssetType<T>>();
}
template <class T>
const ValueType& typeFor(Ref<T>*) {
    // The lambda captures nothing, so it converts to the plain function pointer that RefType
    // stores. A Ref<SceneObject> picks the object itself; any other looks for T on it.
    static const RefType type(typeid(T), [](SceneObject& object) -> Entity* {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            return object.findAs<T>();
        }
    });
    return type;
}

}  // namespace detail

// The order of the cases matters: a type with both fromContent and describe reads itself, and only
// what none of the first three cases accept goes to overload resolution.
template <class T>
const ValueType& valueType() {
    if constexpr (std::is_enum_v<T>) {
        // EnumType writes through an int pointer. An enum stored in one byte would have its
        // neighbours overwritten.
        static_assert(sizeof(T) == sizeof(int));
        static const detail::EnumType type(enumNames<T>());
        return type;
    } else if constexpr (requires(const Node& node) { T::fromContent(node); }) {
        return detail::theOne<detail::SelfReadingType<T>>();
    } else if constexpr (detail::Described<T>) {
        static const detail::RecordType type(
            typeOf<T>(), [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); });
        return type;
    } else {
        // The null pointer only carries the type to overload resolution; the typeFor templates
        // never look at it.
        return detail::typeFor(static_cast<T*>(nullptr));
    }
}

}  // namespace engine
