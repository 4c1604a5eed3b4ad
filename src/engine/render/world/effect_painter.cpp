/*
 * Turns particles and bands into one list of world-space triangles and draws it with a single
 * blended call. Quads are sorted first, then quads and bands append their corners in turn, so the
 * order of the vertices is the order of painting, with bands over quads. Fading is worked out here
 * and travels in the vertex colour.
 */
#include "engine/render/world/effect_painter.h"

#include "engine/render/world/view.h"

namespace engine {

namespace {

/// A particle fades as the camera comes nearer than this many of its sizes: it would blot out the view, and be slow.
constexpr float kFadeDistance = 1.2f;
constexpr float kLeastBandPixels = 1.5f;
constexpr float kFaintest = 0.01f;

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 stampPointIn;
layout(location = 2) in vec4 colorIn;
out vec3 stampPoint;
out vec4 color;
void main() {
    stampPoint = stampPointIn;
    color = colorIn;
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

// Added light still covers a little, or it would lose its colour against a bright sky.
constexpr std::string_view kFragmentSource = R"(
uniform highp sampler2DArray stamps;
in vec3 stampPoint;
in vec4 color;
out vec4 pixel;
void main() {
    vec2 stamp = texture(stamps, stampPoint).rg;
    pixel = veiled(vec4(mix(color.rgb, vec3(1.0), stamp.g) * abs(color.a), max(color.a, -0.35 * color.a)) * stamp.r);
}
)";

Vec4 vertexColor(const Color& color, float fade, bool additive) {
    return {gl::rgb(color), clamp01(color.a) * (additive ? -fade : fade)};
}

/// From a quad's centre to the middle of its right and of its top edge.
std::pair<Vec3, Vec3> halfAxes(const Quad& quad, const View& view) {
    const float half = quad.size / 2;
    if (quad.facing == QuadFacing::Stretched) {
        const Vec3 toEye = view.eye - quad.position;
        // Zero means that the stretch has no length or points at the eye. No sideways direction
        // exists then, so the quad falls through to facing the camera.
        const Vec3 across = normalized(cross(quad.stretch, toEye));
        // The size pads both ends: a stretch of 1 seen side on, with size 0.2, gives 1.2 by 0.2.
        if (across != Vec3(0)) return {quad.stretch / 2.0f + normalized(cross(toEye, across)) * half, across * half};
    }
    const Quat plane = quad.facing == QuadFacing::Flat ? turnAbout(kRight, 90) : view.rotation;
    const Quat rolled = plane * turnAbout(kForward, quad.roll);
    return {rolled * kRight * half, rolled * kUp * half};
}

}  // namespace

EffectPainter::EffectPainter()
    : program_(withAir(kVertexSource), withAir(kFragmentSource)),
      geometry_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {3, GL_FLOAT, offsetof(Vertex, stampPoint)},
                                 {4, GL_FLOAT, offsetof(Vertex, color)}}) {}

void EffectPainter::draw(DrawList& list, const View& view) {
    // What lies on the ground goes under everything; the rest from far to near.
    std::ranges::stable_sort(list.quads, {}, [&](const Quad& quad) {
        // False sorts before true, so flat quads lead. Distances are negated: 9 away (-81) comes
        // before 2 away (-4).
        return std::pair(quad.facing != QuadFacing::Flat, -squaredLength(quad.position - view.eye));
    });
    vertices_.clear();
    for (const Quad& quad : list.quads) addQuad(quad, view);
    for (const DrawList::Band& band : list.bands) addBand(band, view);
    if (vertices_.empty()) return;

    gl::setBlendedState();
    view.applyTo(program_);
    stamps_.bind();
    geometry_.setVertices(vertices_);
    geometry_.bind();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
}

void EffectPainter::addQuad(const Quad& quad, const View& view) {
    float fade = view.clarityAt(quad.position);
    if (quad.facing != QuadFacing::Flat) {
        const float fullFrom = kFadeDistance * quad.size;
        // A particle of size 2 is whole from 2.4 away and gone at 1.2.
        fade *= fractionBetween(fullFrom / 2, fullFrom, distance(quad.position, view.eye));
    }
    // Tested before the opacity gets its sign, or every additive quad would be dropped.
    if (fade * quad.color.a < kFaintest) return;

    const auto [right, up] = halfAxes(quad, view);
    const Vec4 color = vertexColor(quad.color, fade, quad.additive);
    const float layer = Stamps::layerOf(quad.shape);
    const Vec3& center = quad.position;
    addPatch({center - right - up, {0, 0, layer}, color}, {center - right + up, {0, 1, layer}, color},
             {center + right - up, {1, 0, layer}, color}, {center + right + up, {1, 1, layer}, color});
}

void EffectPainter::addBand(const DrawList::Band& band, const View& view) {
    const auto& points = band.points;
    const float layer = Stamps::layerOf(band.pattern);
    std::pair<Vertex, Vertex> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DrawList::BandPoint& point = points[i];
        // The heading runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const Vec3 toEye = view.eye - point.position;
        // A pixel covers more of the world farther off: 20 away at 1000 pixels per unit it is
        // 0.02, so the least width is 0.03.
        const float width = std::max(point.width, kLeastBandPixels * length(toEye) / view.pixelsPerUnit);
        const Vec3 side = normalized(cross(heading, toEye)) * width / 2.0f;
        const Vec4 color = vertexColor(point.color, view.clarityAt(point.position), band.additive);
        const std::pair<Vertex, Vertex> edge{{point.position - side, {point.along, 0, layer}, color},
                                             {point.position + side, {point.along, 1, layer}, color}};
        // Neighbouring patches share an edge, so bends leave no gaps.
        if (i > 0) addPatch(previous.first, previous.second, edge.first, edge.second);
        previous = edge;
    }
}

void EffectPainter::addPatch(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The draw call uses no indices, so b and c are repeated. Both triangles wind the same way.
    vertices_.insert(vertices_.end(), {a, b, c, c, b, d});
}

}  // namespace engine
