/*
 * Defines how values of each C++ type are read from a content node, written as text, and reached
 * by name or index. Plain types pair a read function with a write function through templates,
 * while records and sequences hand each part to that part's own ValueType, so nested values
 * recurse. References are looked up through the LoadContext, which records and sequences pass
 * down. Unfit input ends in node.reject, and loadFor turns other exceptions into the same kind of
 * rejection. The typeFor overloads tie a C++ type to its implementation.
 */
#include "engine/content/value_types.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/base/text.h"
#include "engine/content/description.h"

namespace engine::detail {
namespace {

/// A type that is read from one node and written as one text.
template <class T, T (*Read)(const Node&), std::string (*Write)(const T&)>
class PlainType : public Copyable<T> {
    void load(void* value, const Node& node, const LoadContext&) const override { this->as(value) = Read(node); }
    std::string text(const void* value) const override { return Write(this->as(value)); }
};

/// A plain type made of floats, each of which goes by one of the `Letters`.
template <class T, T (*Read)(const Node&), const std::string_view& Letters>
class FloatsType final : public Copyable<T> {
    // This holds only while T is nothing but floats: a Vec3 gives 3.
    static constexpr std::size_t kCount = sizeof(T) / sizeof(float);

    void load(void* value, const Node& node, const LoadContext&) const override { this->as(value) = Read(node); }
    std::string text(const void* value) const override {
        std::string all;
        for (std::size_t i = 0; i < kCount; ++i)
            all += (i ? ", " : "") + floatText(static_cast<const float*>(value)[i]);
        return "[" + all + "]";
    }
    Place member(void* value, std::string_view name) const override {
        // The length test is needed because find would also accept "xy" or an empty name, both at
        // index 0. For a Vec2, "z" has index 2, which is not below kCount, so the place is empty;
        // an unknown letter gives npos and ends the same way.
        const std::size_t index = name.size() == 1 ? Letters.find(name) : kCount;
        return index < kCount ? Place{static_cast<float*>(value) + index, &valueType<float>()} : Place();
    }
};

constexpr std::string_view kAxes = "xyz";
constexpr std::string_view kChannels = "rgba";

/// One number stands for all axes, and a vector of three may leave out its z.
template <class V>
V readVector(const Node& node) {
    // A plain 2 becomes (2, 2, 2) for a Vec3. The list [1, 2] becomes (1, 2, 0), because the
    // vector starts at zero, while a Vec2 refuses a list of three.
    if (node.isScalar()) return V(node.number());
    const std::vector<Node>& items = node.items();
    if (items.size() < 2 || std::ssize(items) > V::length())
        node.reject(fmt::format("expected {} numbers", V::length()));
    V vector(0);
    for (std::size_t axis = 0; axis < items.size(); ++axis) vector[static_cast<int>(axis)] = items[axis].number();
    return vector;
}

Color readColor(const Node& node) {
    // The text is a colour with an optional opacity after a space: "red 0.5" splits into "red" and
    // " 0.5". Without a space, npos makes substr take the whole text. The palette is asked before
    // the hex form.
    const std::size_t space = node.text().find(' ');
    const std::string name = node.text().substr(0, space);
    const auto named = content().palette().find(name);
    const std::optional<Color> color = named != content().palette().end() ? named->second : Color::fromHex(name);
    if (!color) node.reject(fmt::format("expected a colour of the palette or \"#rrggbb\", found \"{}\"", name));
    if (space == std::string::npos) return *color;
    return color->withOpacity(node.withText(node.text().substr(space)).number());
}

bool readFlag(const Node& node) {
    return node.flag();
}
int readWhole(const Node& node) {
    return node.whole();
}
float readNumber(const Node& node) {
    return node.number();
}
std::string readText(const Node& node) {
    return node.text();
}
std::string writeFlag(const bool& value) {
    return value ? "true" : "false";
}
std::string writeWhole(const int& value) {
    return std::to_string(value);
}
std::string writeNumber(const float& value) {
    return floatText(value);
}
std::string writeText(const std::string& value) {
    return value;
}

class ObjectListType final : public SequenceType {
    static ObjectList& as(void* value) { return *static_cast<ObjectList*>(value); }
    static const ObjectList& as(const void* value) { return *static_cast<const ObjectList*>(value); }

    void copy(void* to, const void* from) const override { as(to) = as(from); }
    Place element(void* value, int index) const override {
        return {&as(value).edit()[index], &valueType<Ref<SceneObject>>()};
    }
    std::optional<int> size(const void* value) const override { return as(value).count(); }
    // Old entries are dropped and count null references take their place, ready for element to
    // hand out.
    void reset(void* value, int count) const override { as(value).edit().assign(count, nullptr); }
};

}  // namespace

bool isNone(const Node& node) {
    return node.isScalar() && node.text() == "none";
}

void loadFor(const Node& node, const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError&) {
        // Passed on unchanged, so that a rejection made deeper down keeps its own node instead of
        // being put on this outer one.
        throw;
    } catch (const std::exception& error) {
        node.reject(error.what());
    }
}

// An enum is reached as bytes, since it is no `int` to the compiler.

void EnumType::load(void* value, const Node& node, const LoadContext&) const {
    // A list or map has no member name, so it gets the same rejection as an unknown name.
    const std::optional<int> member = node.isScalar() ? names_.value(node.text()) : std::nullopt;
    if (!member) node.reject("expected one of " + names_.listed());
    copy(value, &*member);
}

void EnumType::copy(void* to, const void* from) const {
    // Exactly sizeof(int) bytes are copied, so an enum handled here must be as large as an int.
    std::memcpy(to, from, sizeof(int));
}

std::string EnumType::text(const void* value) const {
    int number = 0;
    copy(&number, value);
    return names_.name(number);
}

void RefType::load(void* value, const Node& node, const LoadContext& context) const {
    SceneObject* object = context.resolve(node);
    // Both `none` and an object without the wanted target give null. Only the second is an error,
    // which is why the check below also asks for object.
    as(value) = object ? pick_(*object) : nullptr;
    if (object && !as(value)) node.reject(fmt::format("expected a {} on \"{}\"", nameOf(target_), object->path()));
}

std::string RefType::text(const void* value) const {
    const Entity* entity = as(value).entity();
    // A component goes by the name of its object. Whatever is not a Component is cast to
    // SceneObject unchecked, so Ref targets must be one or the other.
    if (const auto* component = dynamic_cast<const Component*>(entity)) return component->object().name();
    return entity ? static_cast<const SceneObject*>(entity)->name() : "none";
}

Place RefType::member(void* value, std::string_view name) const {
    auto* component = dynamic_cast<Component*>(as(value).entity());
    // The instance handed to the field must be the Component* itself, since locate receives it as
    // a bare void*. A reference to an object, or to nothing, has no members.
    const Field* field = component ? component->type().findField(name) : nullptr;
    return field ? field->in(component) : Place();
}

void RecordType::load(void* value, const Node& node, const LoadContext& context) const {
    // Fields load in the order of the entries, and a field without an entry keeps the value it
    // had. The expectations come last because they judge the whole record.
    for (const Node& entry : node.entries()) info_.loadField(value, entry, context);
    info_.finishLoading(value, node);
}

std::string RecordType::text(const void* value) const {
    std::string all;
    for (const Field& field : info_.fields) {
        // The cast only satisfies locate, which takes a mutable instance; the field's text reads
        // it as const.
        const std::string shown = field.type->text(field.locate(const_cast<void*>(value)));
        all += fmt::format("{}{}: {}", all.empty() ? "" : ", ", field.name, shown);
    }
    return "{" + all + "}";
}

void RecordType::visitRefs(void* value, const RefVisitor& visit) const {
    // State fields are visited as well as settings, and nested records and lists pass the visitor
    // on to their own parts.
    for (const Field& field : info_.fields) field.type->visitRefs(field.locate(value), visit);
}

Place RecordType::member(void* value, std::string_view name) const {
    const Field* field = info_.findField(name);
    return field ? field->in(value) : Place();
}

void SequenceType::load(void* value, const Node& node, const LoadContext& context) const {
    const std::vector<Node>& items = node.items();
    // The full length is set before any item loads, because element needs a slot to exist at each
    // index.
    reset(value, static_cast<int>(items.size()));
    for (int i = 0; const Node& item : items) {
        const Place place = element(value, i++);
        place.type->load(place.value, item, context);
    }
}

std::string SequenceType::text(const void* value) const {
    std::string all;
    // Sequence types must override size, as the default in ValueType is empty and may not be
    // dereferenced.
    for (int i = 0; i < *size(value); ++i) {
        const Place place = element(const_cast<void*>(value), i);
        all += (i ? ", " : "") + place.type->text(place.value);
    }
    return "[" + all + "]";
}

void SequenceType::visitRefs(void* value, const RefVisitor& visit) const {
    for (int i = 0; i < *size(value); ++i) {
        const Place place = element(value, i);
        place.type->visitRefs(place.value, visit);
    }
}

// The pointer is only there to choose the overload and is never read, so its value doesn't matter.
const ValueType& typeFor(bool*) {
    return theOne<PlainType<bool, readFlag, writeFlag>>();
}
const ValueType& typeFor(int*) {
    return theOne<PlainType<int, readWhole, writeWhole>>();
}
const ValueType& typeFor(float*) {
    return theOne<PlainType<float, readNumber, writeNumber>>();
}
const ValueType& typeFor(std::string*) {
    return theOne<PlainType<std::string, readText, writeText>>();
}
const ValueType& typeFor(Vec2*) {
    return theOne<FloatsType<Vec2, readVector<Vec2>, kAxes>>();
}
const ValueType& typeFor(Vec3*) {
    return theOne<FloatsType<Vec3, readVector<Vec3>, kAxes>>();
}
// A Color is read from a palette name or hex text but written as its floats in brackets. Its
// member "g" is the float at index 1.
const ValueType& typeFor(Color*) {
    return theOne<FloatsType<Color, readColor, kChannels>>();
}
const ValueType& typeFor(ObjectList*) {
    return theOne<ObjectListType>();
}

}  // namespace engine::detail
