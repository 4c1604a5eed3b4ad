/*
 * Turns a model's nodes into a flat list of placed shapes. readModel resolves paths and
 * parameters, then hands each entry to readEntry, which calls readModel again for a nested model
 * and passes the depth along. An entry's shapes are painted, tapered and leaned, placed, and only
 * then multiplied, so the copies repeat the finished result. Fine and coarse faces go through the
 * same steps, which keeps them in the same place.
 */
#include "engine/render/shapes/shape_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene.h"

namespace engine {

namespace {

using Shapes = std::vector<PlacedShape>;

constexpr int kDeepestNesting = 16;
// Limits what one `repeat` row or one `around` may yield, not the model as a whole.
constexpr std::size_t kMostShapes = 100'000;
constexpr int kSolidSides = 8;
constexpr int kFlatSides = 24;
constexpr int kCoarseSides = 6;
constexpr int kMostSides = 128;
constexpr float kRingHole = 0.8f;

template <class T>
T valueOr(const Node& entry, std::string_view key, T fallback) {
    const Node* given = entry.find(key);
    return given ? readValue<T>(*given) : fallback;
}

int countAt(const Node& node, int least, int most) {
    const int count = node.whole();
    if (count < least || count > most) node.reject(fmt::format("expected a number from {} to {}", least, most));
    return count;
}

Vec2 readPair(const Node& node) {
    return node.isScalar() ? Vec2(node.number()) : readValue<Vec2>(node);
}

// One number serves for three axes, and a pair is width and height with the depth equal to the
// width: 2 and 3 become (2, 3, 2).
Vec3 readSize(const Node& node) {
    if (node.isList() && node.items().size() == 3) return readValue<Vec3>(node);
    const Vec2 size = readPair(node);
    return {size.x, size.y, size.x};
}

shapes::Faces readFaces(const Node& entry, bool coarse) {
    // The coarse shape has at most six sides: 24 become 6, while 4 stay 4.
    const auto sides = [&](int usual) {
        const int count = entry.find("sides") ? countAt(entry.at("sides"), 3, kMostSides) : usual;
        return coarse ? std::min(count, kCoarseSides) : count;
    };
    // The first key that names a shape settles the kind; keys such as `at` or `color` match
    // nothing here and are passed over.
    for (const Node& size : entry.entries()) {
        const std::string& kind = size.key();
        if (kind == "box") return shapes::box(readSize(size), coarse ? 0 : valueOr(entry, "bevel", 0.0f));
        if (kind == "wedge") return shapes::wedge(readSize(size));
        if (kind == "cylinder") return shapes::cylinder(readSize(size), sides(kSolidSides));
        if (kind == "cone") return shapes::cone(readSize(size), sides(kSolidSides));
        if (kind == "sphere") return shapes::sphere(readSize(size), sides(kSolidSides));
        if (kind == "dome") return shapes::dome(readSize(size), sides(kSolidSides));
        if (kind == "capsule") return shapes::capsule(readSize(size), sides(kSolidSides));
        if (kind == "quad") return shapes::quad(readPair(size));
        if (kind == "tile") return shapes::tile(readPair(size));
        if (kind == "disc") return shapes::disc(readPair(size), sides(kFlatSides));
        if (kind == "ring") return shapes::ring(readPair(size), sides(kFlatSides), valueOr(entry, "hole", kRingHole));
    }
    entry.reject(
        "expected a shape: box, wedge, cylinder, cone, sphere, dome, capsule, quad, tile, disc, ring or model");
}

template <class F>
void forEachFace(Shapes& shapes, F&& visit) {
    for (PlacedShape& shape : shapes) {
        std::ranges::for_each(shape.faces, visit);
        std::ranges::for_each(shape.coarseFaces, visit);
    }
}

template <class F>
void forEachPoint(Shapes& shapes, F&& visit) {
    forEachFace(shapes, [&](shapes::Face& face) { std::ranges::for_each(face, visit); });
}

// A matrix with a negative determinant mirrors, which would leave the faces wound the wrong way
// round, so their points are then reversed to stay clockwise from outside.
Shapes transformed(Shapes shapes, const Mat4& matrix) {
    forEachPoint(shapes, [&](Vec3& point) { point = Vec3(matrix * Vec4(point, 1)); });
    if (determinant(matrix) >= 0) return shapes;
    forEachFace(shapes, std::ranges::reverse);
    return shapes;
}

void append(Shapes& shapes, Shapes more) {
    std::ranges::move(more, std::back_inserter(shapes));
}

/// Gives the entry's look to the shapes that have none of their own.
void paint(Shapes& shapes, const Node& entry) {
    std::vector<Color> colors;
    if (const Node* given = entry.find("color")) {
        for (const Node* color : given->oneOrMany()) colors.push_back(readValue<Color>(*color));
    }
    for (PlacedShape& shape : shapes) {
        // Glow adds up through the nesting: an outer entry can switch it on but not off.
        shape.glows |= valueOr(entry, "glow", false);
        // A shape with colours of its own is left here, so the outer entry's slot does not reach
        // it either.
        if (!shape.colors.empty()) continue;
        shape.colors = colors;
        if (shape.slot.empty()) shape.slot = valueOr<std::string>(entry, "slot", {});
    }
}

// The effect grows from nothing at the bottom of the bounds to its full size at the top. With a
// taper of 0.5 and a lean of 1 along x, a point at x = 4 stays there at the bottom and lands on 4
// * 0.5 + 1 = 3 at the top.
void taperAndLean(Shapes& shapes, const Node& entry, const Bounds& bounds) {
    const Vec2 taper = entry.find("taper") ? readPair(entry.at("taper")) : Vec2(1);
    const Vec2 lean = valueOr(entry, "lean", Vec2(0));
    forEachPoint(shapes, [&](Vec3& point) {
        const float height = fractionBetween(bounds.low.y, bounds.high.y, point.y);
        const Vec2 moved = Vec2(point.x, point.z) * blend(Vec2(1), taper, height) + lean * height;
        point = {moved.x, point.y, moved.y};
    });
}

Mat4 placement(const Node& entry, const Bounds& bounds) {
    const Node* base = entry.find("on");
    if (base && entry.find("at")) entry.reject("expected `at` or `on`, not both");
    const Node* turn = entry.find("turn");
    const Quat rotation = !turn              ? kNoRotation
                          : turn->isScalar() ? fromYaw(turn->number())
                                             : fromAngles(readValue<Vec3>(*turn));
    Mat4 matrix = glm::translate(Mat4(1), valueOr(entry, base ? "on" : "at", Vec3(0))) * glm::mat4_cast(rotation);
    if (const Node* scale = entry.find("scale")) matrix = glm::scale(matrix, readSize(*scale));
    // For `on`, the shape is first lifted until its bottom is at height 0, by 1 if that was at -1.
    // This happens before scale and turn, so that scaling leaves the bottom on the given point.
    return base ? glm::translate(matrix, -kUp * bounds.low.y) : matrix;
}

/// As many copies as `count` says, each placed by `matrixOf(index)`.
Shapes copies(const Shapes& shapes, const Node& count, const std::function<Mat4(float)>& matrixOf) {
    // With 250 shapes to copy, at most 400 copies are allowed. The lower limit of 1 avoids a
    // division by zero for an empty list.
    const int most = static_cast<int>(kMostShapes / std::max<std::size_t>(shapes.size(), 1));
    Shapes all;
    for (int i = 0, total = countAt(count, 0, most); i < total; ++i) append(all, transformed(shapes, matrixOf(i)));
    return all;
}

Shapes repeated(const Shapes& shapes, const Node& row) {
    row.allowOnly({"count", "step", "centred"});
    const Vec3 step = readValue<Vec3>(row.at("step"));
    // Four centred copies start at (1 - 4) / 2 = -1.5 steps and end at 1.5, so their middle is
    // where the shape was placed.
    const float first = valueOr(row, "centred", false) ? (1 - row.at("count").number()) / 2 : 0;
    return copies(shapes, row.at("count"), [&](float i) { return glm::translate(Mat4(1), step * (first + i)); });
}

Shapes multiplied(Shapes shapes, const Node& entry) {
    if (const Node* rows = entry.find("repeat")) {
        // Each row repeats what the rows before it made: counts of 3 and 4 turn one shape into 12.
        for (const Node* row : rows->oneOrMany()) shapes = repeated(shapes, *row);
    }
    if (valueOr(entry, "mirror", false)) append(shapes, transformed(shapes, glm::scale(Mat4(1), {-1, 1, 1})));
    if (const Node* count = entry.find("around")) {
        // Four copies stand at 0, 90, 180 and 270 degrees. They turn about the model's origin, as
        // the placement is already in their points. A count of 0 makes no call, and so no
        // division.
        shapes = copies(shapes, *count, [&](float i) { return glm::mat4_cast(fromYaw(360 * i / count->number())); });
    }
    return shapes;
}

Shapes readModel(const Node& model, const Node* arguments, int depth);

Shapes readEntry(const Node& entry, int depth) {
    entry.allowOnly({"box",  "wedge", "cylinder", "cone", "sphere", "dome",   "capsule", "quad",  "tile", "disc",
                     "ring", "model", "with",     "at",   "on",     "turn",   "scale",   "color", "slot", "glow",
                     "hole", "sides", "taper",    "lean", "bevel",  "repeat", "mirror",  "around"});
    const Node* nested = entry.find("model");
    Shapes shapes = nested ? readModel(*nested, entry.find("with"), depth + 1)
                           : Shapes{{readFaces(entry, false), readFaces(entry, true)}};
    // Spans the whole nested model, so that it tapers as one piece. Neither taper nor lean changes
    // a height, so the bottom found here still holds for the placement.
    Bounds bounds;
    for (const PlacedShape& shape : shapes) bounds.include(shape.bounds());
    paint(shapes, entry);
    taperAndLean(shapes, entry, bounds);
    return multiplied(transformed(std::move(shapes), placement(entry, bounds)), entry);
}

/// A path, a list of shapes, one shape, or `shapes` with their `params`.
Shapes readModel(const Node& model, const Node* arguments, int depth) {
    // Paths and `params` count toward the depth as well as nesting, so one nested file with
    // `params` uses up three levels.
    if (depth > kDeepestNesting) model.reject("expected a model that does not contain itself");
    if (model.isScalar()) {
        const Node* file = nullptr;
        detail::loadFor(model, [&] { file = &content().document(model.text()); });
        return readModel(*file, arguments, depth + 1);
    }
    if (model.isMap() && model.find("shapes")) {
        model.allowOnly({"params", "shapes"});
        const Node defaults = model.find("params") ? model.at("params") : Node();
        const Node shapes = model.at("shapes").substituted(arguments ? defaults.overlaid(*arguments) : defaults);
        // The arguments are already worked in, and a plain list of shapes would reject them if
        // they were handed on.
        return readModel(shapes, nullptr, depth + 1);
    }
    if (arguments) arguments->reject("expected no `with`, as that model has no `params`");
    Shapes shapes;
    for (const Node* entry : model.oneOrMany()) append(shapes, readEntry(*entry, depth));
    return shapes;
}

}  // namespace

Bounds PlacedShape::bounds() const {
    Bounds bounds;
    for (const shapes::Face& face : faces) {
        for (const Vec3& point : face) bounds.include(point);
    }
    return bounds;
}

std::vector<PlacedShape> readShapes(const Node& model) {
    return readModel(model, nullptr, 0);
}

}  // namespace engine
