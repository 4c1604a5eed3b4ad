#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Material;
struct Model;
struct Skin;

enum class QuadShape { Dot, Ring, Spark, Puff, Disc, Square, Star };  ///< A Dot is soft, a Disc has an edge.
enum class QuadFacing { Camera, Stretched, Flat };
enum class LinePattern { Solid, Soft, Beam, Dashes, Arrows, Lightning };

/// One unlit particle.
struct Quad {
    Vec3 position{0};
    float size = 1;  ///< From edge to edge.
    Color color;
    QuadShape shape = QuadShape::Dot;
    QuadFacing facing = QuadFacing::Camera;
    float roll = 0;   ///< Degrees; not for a stretched one.
    Vec3 stretch{0};  ///< A stretched one lies along this, and is longer than wide by its length.
    bool additive = false;
};

/// What one camera is to draw, gathered without the GPU.
class DrawList {
public:
    struct Piece {
        const Model* model;
        const Skin* skin;
        Mat4 matrix;
        Color color;
        bool lit;
        bool additive;

        Vec3 squaredScale() const {
            return {squaredLength(matrix[0]), squaredLength(matrix[1]), squaredLength(matrix[2])};
        }
    };

    struct BandPoint {
        Vec3 position;
        float width;
        Color color;
        float along;  ///< In repeats of the pattern.
    };

    struct Band {
        std::vector<BandPoint> points;
        LinePattern pattern;
        bool additive;
    };

    std::vector<Piece> pieces;
    std::vector<Quad> quads;
    std::vector<Band> bands;

    void add(const Quad& quad) { quads.push_back(quad); }
    /// A lit model, such as a bit of debris. The colour multiplies its own, and blends it when not opaque.
    void add(const Model& model, const Mat4& matrix, const Color& color) {
        pieces.push_back({&model, nullptr, matrix, color, true, false});
    }
    void add(const Model& model, const Mat4& matrix, const Material& material);
    void clear();
};

/// Something that shows without being a renderer, as particles do. It joins `roster<EffectSource>()` while it is live.
class EffectSource {
public:
    virtual int drawLayer() const = 0;
    /// Called once for each camera that sees its layer. It must not change the game.
    virtual void draw(DrawList& list) const = 0;

protected:
    ~EffectSource() = default;
};

}  // namespace engine
