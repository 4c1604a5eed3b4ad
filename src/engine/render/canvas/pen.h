#pragma once

#include <vector>

#include "engine/render/canvas/atlas.h"

namespace engine {

/// The triangles of one pass, in drawing order.
struct CanvasMesh {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;  ///< Premultiplied.
    };

    /// Consecutive triangles with one texture, or with none.
    struct Run {
        const gl::Texture* texture;
        int count;  ///< Of indices.
    };

    /// Each polygon's corners once: a software renderer hands over every vertex that a call names.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.
    std::vector<Run> runs;
    /// Rectangles of the mesh's plane that its opaque boxes hide entirely, whatever was drawn before.
    std::vector<Area> covers;
    /// All the covers are drawn over the triangles whose indices come before this one.
    std::size_t coveredIndices = 0;
    /// A translucent box over all of `whole`, drawn before anything else, is kept here instead, premultiplied: the
    /// world behind takes it on as it is drawn, which spares a software renderer a pass over every pixel. Nothing
    /// goes here while `whole` is empty.
    Area whole{};
    Vec4 veil{0};

    /// Keeps the room that it has.
    void clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
        covers.clear();
        coveredIndices = 0;
        veil = Vec4(0);
    }
};

/// Draws convex polygons into a mesh from one object's own space. A child's pen starts as a copy of its parent's.
/// Clipping and partial fills cut the polygons themselves, so that they never end a batch.
class Pen {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// `sheet` takes the canvas's plane to the mesh's space, where one unit of the canvas covers `density` pixels.
    Pen(CanvasMesh& mesh, const Mat4& sheet, float density) : mesh_(&mesh), sheet_(&sheet), density_(density) {}

    float opacity = 1;
    float brightness = 1;
    float greyness = 0;

    /// Moves on into a space within the current one.
    void enter(const glm::mat2& axes, Vec2 origin);
    /// From now on draws only on the side of the line through `point` that `normal` points to.
    void cut(Vec2 point, Vec2 normal);
    void clip(const Area& area);

    /// The size of a pixel of the picture.
    float pixel() const;
    /// Texels for each unit at which to draw glyphs and sprites. It changes in steps, so a tween does not need new
    /// ones in every frame.
    float resolution() const;
    /// The nearest corner of a pixel, where edges and texels are sharp; the point itself when scaled or turned.
    Vec2 snapped(Vec2 point) const;

    void polygon(const gl::Texture* texture, std::span<const Corner> corners) const;
    /// Untextured, between two closed loops of as many corners: the polygons between each two neighbouring pairs of
    /// them, in turn. Where nothing cuts it, each corner is handed over once.
    void band(std::span<const Corner> inner, std::span<const Corner> outer) const;
    /// Tells the mesh that what it draws next hides all of `area`, unless turned or cut, and that what it drew before
    /// lies under it.
    void cover(const Area& area) const;
    /// Keeps `color` as the mesh's veil, and tells whether it did, when a box of it over `area` would be the first
    /// thing drawn and would cover the mesh's whole.
    bool veil(const Area& area, const Color& color) const;
    void quad(const Patch& patch, const Area& area, const Color& color) const;

private:
    float scale() const;
    Vec4 premultiplied(const Color& color) const;
    /// A point of the current space in the mesh's.
    Vec2 onSheet(Vec2 point) const;
    CanvasMesh::Vertex vertexFor(const Corner& corner) const;
    void emit(const gl::Texture* texture, std::span<const Corner> corners) const;

    CanvasMesh* mesh_;
    const Mat4* sheet_;
    float density_;
    glm::mat2 axes_{1};
    Vec2 origin_{0};
    std::vector<Vec3> cuts_;  ///< Lines on the canvas: what is kept has `dot(cut, (x, y, 1)) >= 0`.
};

}  // namespace engine
