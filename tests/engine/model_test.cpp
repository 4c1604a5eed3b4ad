/*
 * Builds models from short YAML texts and checks their geometry: volume, bounds, triangle counts
 * by distance, division into cells, and the messages for bad content. build() is the common way
 * in, and parses under the name test.yaml, which the error checks rely on. volumeOf() turns
 * closedness and winding into one number that can be compared with school formulas.
 */
#include "engine/render/model.h"

#include "engine/render/world/mesh.h"
#include "support/game_test.h"

namespace {

class ModelShapes : public GameTest {
protected:
    static Model build(const std::string& yaml) { return Model::fromContent(Node::parse(yaml, "test.yaml")); }

    /// Negative where faces are wound inside out, and wrong where one is missing.
    static float volumeOf(const Model& model) {
        // Each triangle spans a tetrahedron with the origin, and the triple product is six times
        // its signed volume. For a closed surface the parts outside the solid cancel out, wherever
        // it stands.
        float volume = 0;
        const Model::Triangles& triangles = model.details[0];
        const auto corner = [&](std::size_t i) { return model.vertices[triangles[i]].position; };
        for (std::size_t i = 0; i < triangles.size(); i += 3)
            volume += dot(corner(i), cross(corner(i + 1), corner(i + 2)));
        return volume / 6;
    }
};

TEST_F(ModelShapes, SolidsAreClosedAndFaceOutward) {
    // The capsule, 2 wide and 3 high, is a ball of 4π/3 and a cylinder of height 1 and volume π,
    // so 7π/3. In the last row 4 around, times 2, times 3 unit boxes make 24.
    const std::pair<std::string, float> volumes[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.885f},
        {"box: 2, taper: [0, 1]", 4},
        {"wedge: 2, mirror: true", 8},
        {"cylinder: [2, 1], sides: 64", kPi},
        {"cone: [2, 3], sides: 64", kPi},
        {"sphere: 2, sides: 64", 4 * kPi / 3},
        {"dome: [2, 1], sides: 64", 2 * kPi / 3},
        {"capsule: [2, 3], sides: 64", 7 * kPi / 3},
        {"box: 1, around: 4, repeat: [{count: 2, step: [2, 0, 0]}, {count: 3, step: [0, 2, 0]}]", 24},
    };
    for (const auto& [shape, volume] : volumes) {
        // Standing away from the origin makes a missing face change the sum.
        EXPECT_NEAR(volumeOf(build("[{at: [3, 4, 5], " + shape + "}]")), volume, 0.03f) << shape;
    }
}

TEST_F(ModelShapes, NestsAModelWithArgumentsAndStandsItOnItsBase) {
    content().define("models/post", "{params: {height: 1}, shapes: [{box: [1, $height]}]}");
    const Model model = build(R"(
        - {model: models/post, with: {height: 4}, on: [0, 1, 0], color: red,
           repeat: {count: 3, step: [2, 0, 0], centred: true}})");
    // Three posts at x = -2, 0 and 2, each 1 wide, reach from -2.5 to 2.5. Standing on y = 1 with
    // height 4, they end at 5.
    EXPECT_EQ(model.bounds.low, Vec3(-2.5f, 1, -0.5f));
    EXPECT_EQ(model.bounds.high, Vec3(2.5f, 5, 0.5f));
    EXPECT_EQ(model.vertices[0].color, content().palette().at("red"));
}

TEST_F(ModelShapes, DistanceDropsSmallShapesButNeverTheLargest) {
    const Model model = build("[{box: 0.6, bevel: 0.1}, {box: 0.1}]");
    const DrawList::Piece piece{.model = &model, .matrix = Mat4(1)};
    const auto triangles = [&](float least) { return model.details[MeshCut::downTo(least, piece).detail].size() / 3; };
    // The bevelled box has 12 triangles on its faces, 24 on its edges and 8 at its corners. At the
    // coarsest, as many remain as one plain box needs.
    EXPECT_EQ(triangles(0), 44 + 12);
    EXPECT_EQ(triangles(100), 12);
}

TEST_F(ModelShapes, ABroadModelOfManyShapesIsKeptInCellsThatHoldThemAll) {
    const auto row = [](float step) {
        return build("[{box: 1, color: [red, blue], repeat: {count: 100, step: [" + std::to_string(step) +
                     ", 0, 0]}}]");
    };
    // At a step of 0.2 the row is 20.8 long and stays whole; at a step of 1 it is 100 long and is
    // split.
    EXPECT_TRUE(row(0.2f).cells.empty());
    const Model broad = row(1);
    ASSERT_GE(broad.cells.size(), 3u);
    EXPECT_TRUE(broad.vertices.empty());
    std::size_t triangles = 0;
    Bounds reach;
    for (const Model& cell : broad.cells) {
        triangles += cell.details[0].size() / 3;
        reach.include(cell.bounds);
        EXPECT_LE(cell.bounds.size().x, 33);
    }
    // The exact count shows that no box is lost or doubled where cells meet.
    EXPECT_EQ(triangles, 100 * 12);
    EXPECT_EQ(reach.low, broad.bounds.low);
    EXPECT_EQ(reach.high, broad.bounds.high);
}

TEST_F(ModelShapes, RejectsBadContentWithItsPlace) {
    content().define("models/loop", "[{model: models/loop}]");
    const std::pair<std::string, std::string> complaints[] = {
        {"[{at: [0, 0, 0]}]", "expected a shape"},
        {"[{box: 1, colour: red}]", "colour"},
        {"[{cone: 1, sides: 2}]", "from 3"},
        {"[{box: 1, repeat: {count: 2000000000, step: [1, 0, 0]}}]", "from 0"},
        {"[{model: models/nowhere}]", "nowhere"},
        {"[{model: models/loop}]", "contain itself"},
    };
    for (const auto& [yaml, complaint] : complaints) {
        try {
            build(yaml);
            // Reached only when build() accepts the bad text.
            ADD_FAILURE() << yaml;
        } catch (const ContentError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.find(complaint) != text.npos && text.find(".yaml:1") != text.npos) << text;
        }
    }
}

}  // namespace
