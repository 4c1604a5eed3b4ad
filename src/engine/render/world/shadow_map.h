#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/math/bounds.h"
#include "engine/render/world/mesh_batches.h"

namespace engine {

class Renderer;
struct View;

/// The sun's shadows round the camera. Those of the scenery are kept from frame to frame: what appears is added, what
/// goes is cut out, and when the camera has travelled the scenery is drawn for the new place over a few frames while
/// the old place still serves. Each frame adds what moves to a copy of them.
///
/// There are two such copies. One is drawn while the other shows, so that the drawing may go on in another context
/// while the world is drawn with the map before; `show` swaps them.
class ShadowMap {
public:
    ShadowMap();

    /// Works out where the map is to lie this frame.
    void plan(const View& view);
    /// Places what casts shadows there, and draws it into the copy that does not show. It reads the casters, so the
    /// game must not change them meanwhile. Changes the framebuffer and the viewport.
    void update(const View& view);
    /// What the last update drew shows from now on. Whether anything has been drawn to show.
    void show();
    bool isShowing() const { return shownDepth_ != 0; }
    /// Whether the map about to be drawn lies elsewhere than the one that shows.
    bool jumps() const { return plan_.elsewhere; }

    /// These two are of the map that shows.
    bool covers(const Bounds& bounds) const;
    /// Sets `worldToShadow` and `shadowTexel`, and binds the map.
    void applyTo(const gl::Program& program) const;

private:
    /// A depth picture as the sun sees it.
    struct Layer {
        Layer();
        gl::Texture depth;
        gl::Name frame{glGenFramebuffers, glDeleteFramebuffers};
    };

    /// Texels of the map, from `low` up to but not including `high`.
    struct Rect {
        glm::ivec2 low{0};
        glm::ivec2 high{0};

        bool empty() const { return low.x >= high.x || low.y >= high.y; }
        long area() const { return empty() ? 0 : long(high.x - low.x) * (high.y - low.y); }
        bool overlaps(const Rect& other) const;
        Rect joined(const Rect& other) const;
    };

    /// Where the map lies, and how the sun sees it.
    struct Aim {
        Mat4 worldToClip{1};
        Vec3 center{0};
        Vec3 sunAngles{0};
        float range = 0;
    };

    /// A caster as it was drawn: its object's serial, as an address may be used again, and the texels that it covers.
    struct Drawn {
        std::uint64_t serial;
        Rect rect;
    };

    /// The corners that a level of detail of a model uses, and its triangles by their place among those.
    struct Outline {
        std::vector<std::uint32_t> corners;
        std::vector<std::uint32_t> triangles;
    };

    using Casters = std::vector<const Renderer*>;
    using Contents = std::unordered_map<const Renderer*, Drawn>;

    /// What this frame draws: the triangles of the movers that face the sun are placed in the map before the drawing.
    struct Plan {
        Aim wanted;
        bool elsewhere = false;
        Casters scenery;
        std::vector<Vec3> corners;
        std::vector<std::uint32_t> triangles;
        std::vector<Rect> rects;  ///< Where the movers lie.
    };

    /// The scenery for where the map goes next, drawn a share in each frame into `next_` and the spares. Clearing all
    /// three at once held a software renderer up for several milliseconds, so they are cleared one in each of the first
    /// frames, and each then takes what the others already hold.
    struct Move {
        Aim aim;
        Contents drawn;
        int cleared = 0;  ///< Of `next_`, `spare_[0]` and `spare_[1]`, in that order.
        bool done = false;
    };

    Aim aimFor(const View& view) const;
    Casters gather(const View& view, const Aim& aim) const;
    void redrawScenery(const Casters& scenery);
    void followScenery(const Casters& scenery);
    void repair(const std::vector<Rect>& holes, const Casters& scenery);
    /// Clears the rectangles of the layer, and draws into them again the kept scenery that reaches into them.
    void redrawWithin(const Layer& layer, const std::vector<Rect>& rects, const Casters& scenery);
    /// The same for the scenery of `contents`, as `aim` places it.
    void redrawWithin(const Layer& layer, const std::vector<Rect>& rects, const Casters& scenery,
                      const Contents& contents, const Aim& aim);
    void startMove(const Aim& aim);
    bool sparesAreFree() const;
    void continueMove(const View& view);
    void finishMove();
    /// Marks where the scenery has changed, which both copies must take again.
    void overdraw(const Rect& rect);
    void eraseMovers(int copy);
    /// Those that this frame's update will not keep with the scenery.
    Casters moversAmong(const Casters& casters, const View& view) const;
    bool adoptsNewcomers(const Casters& scenery) const;
    void placeMovers(const Casters& movers, const View& view);
    void drawMovers(int copy);
    void draw(std::span<const Layer* const> layers, const Mat4& worldToClip, const Casters& casters, Contents* drawn);
    /// What the casters draw, as a mover's shapes if there is a view. Records each caster and where it lies in
    /// `drawn`, or else adds that to `rects`.
    std::vector<MeshBatches::Entry> entriesOf(DrawList& list, const Mat4& worldToClip, const Casters& casters,
                                              Contents* drawn, std::vector<Rect>& rects, const View* view) const;
    const Outline& outlineOf(const Model& model, int detail);
    bool isKept(const Renderer& renderer) const;
    Rect rectOf(const Bounds& clip) const;
    static float texelSize(const Aim& aim);

    MeshBatches meshes_;
    gl::Program program_;
    gl::Program placedProgram_;
    gl::Geometry placedCorners_;
    gl::Name placedTriangles_{glGenBuffers, glDeleteBuffers};
    std::map<std::pair<const Model*, int>, Outline> outlines_;
    Layer scenery_;
    std::array<Layer, 2> all_;  ///< The copies with the movers.
    Layer next_;
    std::array<Layer, 2> spare_;  ///< The copies for where the map goes next, which take the movers once it is there.
    Aim aim_;
    GLuint drawnDepth_ = 0;  ///< The copy that the last update drew.
    Aim drawnAim_;
    GLuint shownDepth_ = 0;
    Aim shownAim_;
    Contents kept_;  ///< What is in `scenery_`.
    std::optional<Move> move_;
    Plan plan_;
    std::array<std::vector<Rect>, 2> overdrawn_;  ///< Where each copy differs from the scenery.
};

}  // namespace engine
