/*
 * Lays out canvases as two meshes, one for the world and one for the screen, and draws each with
 * GL. `prepare` walks the objects of each canvas and fills the meshes through a Pen.
 * `overlayOnScreen` has to be read after that and before `paintScreen`, which empties them.
 * Painting the world comes first, then the screen, whose end also lets the picture cache start
 * afresh.
 */
#include "engine/render/canvas_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/platform/screen.h"
#include "engine/render/canvas/visuals.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
out vec2 uv;
out vec4 tint;
void main() {
    uv = uvIn;
    tint = tintIn;
    gl_Position = toClip * vec4(position, 1.0);
})";

// The blending in `flush` adds the source colour as it is, so texels have to be premultiplied just
// as the tint is.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
    color = texture(picture, uv) * tint;
})";

// Most of a canvas's area is plain boxes, which a software renderer fills much faster without a texture.
constexpr std::string_view kPlainShader = R"(
in vec4 tint;
out vec4 color;
void main() {
    color = tint;
})";

constexpr float kPressedScale = 0.95f;

void applyLook(Pen& pen, Control::Look look, const Area& area) {
    if (look == Control::Look::Hovered) {
        pen.brightness *= 1.12f;
    } else if (look == Control::Look::Pressed) {
        pen.brightness *= 0.88f;
        // Shrinks about the centre, which stays put: for a centre at x = 100 the origin moves by
        // 5, and 5 + 0.95 * 100 is 100 again.
        pen.enter(glm::mat2(kPressedScale), area.center() * (1 - kPressedScale));
    } else if (look == Control::Look::Disabled) {
        pen.brightness *= 0.66f;
        pen.greyness = 0.85f;
    }
}

glm::mat2 localAxes(const SceneObject& object) {
    // Only the part of the rotation within the canvas's plane is kept, so a turn out of it shows
    // as a narrowing.
    const glm::mat2 turn(glm::mat3_cast(object.localRotation()));
    return {turn[0] * object.localScale().x, turn[1] * object.localScale().y};
}

/// Takes the plane of a canvas in the world to the world.
Mat4 sheetOf(const Canvas& canvas, const Camera& camera) {
    const SceneObject& object = canvas.object();
    if (!canvas.facesCamera) return object.matrix();
    // The camera's rotation takes the place of the object's own, while position and scale remain.
    return glm::scale(glm::translate(Mat4(1), object.position()) * glm::mat4_cast(camera.object().rotation()),
                      object.worldScale());
}

/// About how many pixels of the window one unit of a canvas covers at that depth: a power of two.
float densityOf(const Canvas& canvas, const Camera& camera, float depth) {
    // With a projection factor of 1.5, a window 800 high and a depth of 6, a world unit covers 100
    // pixels. The depth must not be zero; `prepareWorld` first drops canvases nearer than the near
    // range.
    const float pixelsPerUnit = camera.projection()[1][1] * service<Screen>().windowSize().y / (2 * depth);
    const float density = std::clamp(pixelsPerUnit * std::abs(canvas.object().worldScale().y), 0.125f, 2.0f);
    // Rounds up, so 0.6 becomes 1. The coarse steps keep glyph sizes steady while the camera
    // moves.
    return std::exp2(std::ceil(std::log2(density)));
}

}  // namespace

// Both passes share the cache, programs and buffers, as `flush` deals with one pass at a time.
struct CanvasPainter::Inner {
    using Vertex = CanvasMesh::Vertex;

    /// What one pass draws, laid out before anything is drawn.
    struct Pass {
        CanvasMesh mesh;
        Mat4 toClip{1};
        bool testsDepth = false;
    };

    void prepareWorld(const Camera& camera, const CameraPictures& pictures);
    void prepareScreen(const CameraPictures& pictures, bool overWorld);
    void draw(const SceneObject& object, Pen pen, Area area, const CameraPictures& pictures);
    void flush(Pass& pass);

    PictureCache cache;
    Pass world;
    Pass screen;
    gl::Program textured{kVertexShader, kTexturedShader};
    gl::Program plain{kVertexShader, kPlainShader};
    // The attributes are listed in the order of the vertex shader's locations.
    gl::Geometry geometry{sizeof(Vertex),
                          {{3, GL_FLOAT, offsetof(Vertex, position)},
                           {2, GL_FLOAT, offsetof(Vertex, uv)},
                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};
    gl::Name indices{glGenBuffers, glDeleteBuffers};
};

// Draws an object, then its children over it. The pen and area are copies, so changes reach the
// descendants but not the siblings. An object without a Rect uses its parent's area.
void CanvasPainter::Inner::draw(const SceneObject& object, Pen pen, Area area, const CameraPictures& pictures) {
    if (const auto* group = object.findAs<CanvasGroup>(); group && group->live()) pen.opacity *= group->opacity;
    // Opacity multiplies down the tree, so nothing below could show either.
    if (pen.opacity <= 0) return;
    const Rect* rect = object.findAs<Rect>();
    if (rect) area = rect->area();
    const Control* control = object.findAs<Control>();
    if (control) applyLook(pen, control->look(), area);

    for (int i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.component(i);
        if (!component.live()) continue;
        if (const auto* image = dynamic_cast<const Image*>(&component)) drawImage(pen, *image, area, cache, pictures);
        if (const auto* label = dynamic_cast<const Label*>(&component)) drawLabel(pen, *label, area, cache);
    }
    // Clipping starts after the object's own pictures, so it cuts the children but not those.
    if (rect && rect->clips) pen.clip(area);
    for (int i = 0; i < object.childCount(); ++i) {
        const SceneObject& child = object.child(i);
        // A child with its own Canvas is not part of this one; canvases are laid out from the
        // lists in `prepareWorld` and `prepareScreen`.
        if (!child.shown() || child.findAs<Canvas>()) continue;
        Pen childPen = pen;
        childPen.enter(localAxes(child), child.localPosition());
        draw(child, std::move(childPen), area, pictures);
    }
    if (control && control->showsKey && !control->key.empty()) drawKeyCap(pen, control->key, area, cache);
}

void CanvasPainter::Inner::flush(Pass& pass) {
    cache.upload();
    CanvasMesh& mesh = pass.mesh;
    // A mesh without vertices may still hold a veil, which must not last into the next frame.
    if (mesh.vertices.empty()) return mesh.clear();
    gl::setEnabled(GL_DEPTH_TEST, pass.testsDepth);
    gl::setEnabled(GL_CULL_FACE, false);
    gl::setEnabled(GL_BLEND, true);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Canvases leave the depth alone, so among themselves only the drawing order counts.
    glDepthMask(GL_FALSE);
    for (const gl::Program* program : {&textured, &plain}) {
        program->use();
        program->set("toClip", pass.toClip);
    }
    geometry.setVertices(mesh.vertices);
    geometry.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STREAM_DRAW);
    const auto draw = [](int first, int count) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    };

    // On the screen, what lies under the covers is left out where the world's pass marked them with the nearest
    // depth: it draws those triangles at that depth, and tests them.
    const int covered = pass.testsDepth ? 0 : static_cast<int>(mesh.coveredIndices);
    if (covered > 0) {
        glEnable(GL_DEPTH_TEST);
        // Depth 0 fails this test where 0 is stored and passes wherever something farther is.
        glDepthFunc(GL_LESS);
        glDepthRangef(0, 0);
    }
    int first = 0;
    for (const CanvasMesh::Run& run : mesh.runs) {
        (run.texture ? textured : plain).use();
        if (run.texture) run.texture->bind();
        const int end = first + run.count;
        // A run may straddle the limit. With 12 covered indices and runs of 6 and 18, the second
        // is drawn as 6 to 12 with the test, then 12 to 24 without.
        if (first < covered && end > covered) {
            draw(first, covered - first);
            first = covered;
        }
        if (first == covered && covered > 0) {
            glDisable(GL_DEPTH_TEST);
            glDepthRangef(0, 1);
        }
        draw(first, end - first);
        first = end;
    }
    // Needed here too, since the loop does not reach the reset when all the indices are covered.
    glDepthRangef(0, 1);
    glDepthMask(GL_TRUE);
    mesh.clear();
}

void CanvasPainter::Inner::prepareWorld(const Camera& camera, const CameraPictures& pictures) {
    const auto depthOf = [&](const Canvas* canvas) { return camera.toViewport(canvas->object().position()).z; };
    std::vector<Canvas*> canvases = canvasesInOrder(true);
    std::erase_if(canvases, [&](const Canvas* canvas) {
        // The shift comes before the `&`: layer 3 is tested by bit 3 of the mask.
        return depthOf(canvas) < camera.nearRange || !(camera.layerMask() >> canvas->object().layer() & 1);
    });
    // Blending needs the farthest first within one order. Equal canvases keep their places in the
    // list.
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* c) { return std::pair(c->order, -depthOf(c)); });

    for (const Canvas* canvas : canvases) {
        // The pen and its copies hold a pointer to this matrix, so it must live until the canvas
        // is laid out.
        const Mat4 sheet = sheetOf(*canvas, camera);
        const Pen pen(world.mesh, sheet, densityOf(*canvas, camera, depthOf(canvas)));
        draw(canvas->object(), pen, areaOf(canvas->object()), pictures);
    }
    world.toClip = camera.projection() * camera.viewMatrix();
    world.testsDepth = true;
}

void CanvasPainter::Inner::prepareScreen(const CameraPictures& pictures, bool overWorld) {
    const Screen& display = service<Screen>();
    const Vec2 size = Vec2(display.windowSize()) / display.magnification();
    // Reads the world's mesh, so `prepareWorld` must have run. A canvas in the world would end up
    // over a veil drawn with the world, so then the area stays empty and `Pen::veil` refuses.
    screen.mesh.whole = overWorld && world.mesh.vertices.empty() ? Area{{0, 0}, size} : Area{};
    const Mat4 sheet(1);
    for (const Canvas* canvas : canvasesInOrder(false)) {
        const SceneObject& object = canvas->object();
        Pen pen(screen.mesh, sheet, display.magnification());
        // The sheet is the identity here, so the canvas's own placement goes into the pen instead.
        pen.enter(glm::mat2(object.matrix()), object.position());
        draw(object, pen, areaOf(object), pictures);
    }
    screen.toClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
}

CanvasPainter::CanvasPainter() : inner_(std::make_unique<Inner>()) {}

// Defined here because destroying the pointer needs the complete Inner.
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::prepare(const Camera* camera, const CameraPictures& pictures) {
    if (camera) inner_->prepareWorld(*camera, pictures);
    inner_->prepareScreen(pictures, camera != nullptr);
}

Overlay CanvasPainter::overlayOnScreen() const {
    const float magnification = service<Screen>().magnification();
    const CanvasMesh& mesh = inner_->screen.mesh;
    Overlay overlay{.veil = mesh.veil};
    for (const Area& cover : mesh.covers)
        overlay.covers.push_back({cover.low * magnification, cover.high * magnification});
    return overlay;
}

void CanvasPainter::upload() {
    inner_->cache.upload();
}

void CanvasPainter::paintWorld() {
    inner_->flush(inner_->world);
}

void CanvasPainter::paintScreen() {
    inner_->flush(inner_->screen);
    inner_->world.mesh.clear();  // In case the world's pass was not drawn.
    // Must come last: both meshes are empty by now, so no run refers to the atlas any more.
    inner_->cache.trim();
}

}  // namespace engine
