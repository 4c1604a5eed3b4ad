/*
 * Walks the scene tree, each parent before its children, and condenses it into either a hash or an
 * indented listing. Both go through the same walk and differ only in the visitor, which gets each
 * object with its depth.
 */
#include "playtest/inspection.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace playtest {
namespace {

using namespace engine;

template <class Visit>
void walkDown(const SceneObject& object, int depth, const Visit& visit) {
    visit(object, depth);
    for (int i = 0; i < object.childCount(); ++i) walkDown(object.child(i), depth + 1, visit);
}

template <class Visit>
void walkScene(const Visit& visit) {
    for (const auto& [serial, root] : service<World>().roots()) walkDown(*root, 0, visit);
}

/// FNV-1a, which is the same on every machine.
class Hash {
public:
    void addText(std::string_view bytes) {
        // The multiplication is meant to wrap at 64 bits. Reading bytes as unsigned matters: a
        // signed one above 127 would be sign-extended and flip the upper bits too.
        for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 0x100000001b3;
    }
    template <class T>
    void addBits(const T& plain) {
        // Hashes raw memory, so `T` must be plain data without pointers or padding.
        addText({reinterpret_cast<const char*>(&plain), sizeof plain});
    }
    std::string text() const { return fmt::format("{:016x}", value_); }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

std::string lineFor(const SceneObject& object) {
    const Vec3 at = object.position();
    std::string line = fmt::format("{}{} [{:.1f}, {:.1f}, {:.1f}]", object.name(), object.shown() ? "" : " (hidden)",
                                   at.x, at.y, at.z);
    for (int i = 0; i < object.componentCount(); ++i) line += " " + object.component(i).type().name;
    return line;
}

}  // namespace

std::string sceneDigest() {
    Hash hash;
    walkScene([&](const SceneObject& object, int) {
        hash.addText(object.name());
        hash.addBits(object.shown());
        hash.addBits(object.localPosition());
        hash.addBits(object.localRotation());
        hash.addBits(object.localScale());
        for (int i = 0; i < object.componentCount(); ++i) {
            Component& component = object.component(i);
            // Fields go in as text, since the bytes of a string or a reference could hold
            // addresses that differ between equal runs.
            for (const Field& field : component.type().fields) hash.addText(field.type->text(field.locate(&component)));
        }
    });
    return hash.text();
}

std::string treeText(const SceneObject* top) {
    std::string text;
    const auto addLine = [&](const SceneObject& object, int depth) {
        // Pads an empty string to the width of the indent: depth 3 gives six spaces. Depth counts
        // from `top`, so that one stands at the margin wherever it is in the scene.
        text += fmt::format("{:{}}{}\n", "", 2 * depth, lineFor(object));
    };
    if (top) {
        walkDown(*top, 0, addLine);
    } else {
        walkScene(addLine);
    }
    return text;
}

}  // namespace playtest
