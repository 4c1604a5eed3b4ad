/*
 * Casts rays, lines, spheres and capsules at staged colliders and compares the hits with distances
 * worked out by hand. Single casts give one hit or none, while the Through casts list their hits
 * from near to far. No frame is run between a change to the scene and the cast that follows, so a
 * cast has to see objects as they are at the moment of the call.
 */
#include "engine/physics/casts.h"

#include "support/game_test.h"

namespace {

using Casts = GameTest;

// Keeps the order of the hits, so comparing the text also checks the sorting. Each hit ends in a
// space, and no hits give an empty string.
std::string namesOf(const List<Hit>& hits) {
    std::string names;
    for (const Hit& hit : hits) names += fmt::format("{}@{:.1f} ", hit.object->name(), hit.distance);
    return names;
}

TEST_F(Casts, ARayFindsAHugeGroundExactlyEvenFromItsSurface) {
    // A box one unit high centred at y = -0.5 has its top at exactly y = 0, where the hits are
    // expected.
    stage("[{name: Ground, at: [0, -0.5, 0], components: {BoxCollider: {size: [400, 1, 400]}}}]");
    // Includes a start on the surface and one 0.001 below it; both must still report the top face.
    for (const float height : {0.0f, 0.02f, -0.001f, 1.08f, 300.0f}) {
        for (float x = -199; x < 200; x += 13.7f) {
            const auto hit = castRay({x, height, x * 0.7f}, -kUp);
            ASSERT_TRUE(hit) << x << " from " << height;
            ASSERT_EQ(hit->point, Vec3(x, 0, x * 0.7f));
            EXPECT_EQ(hit->normal, kUp);
        }
    }
    // Leaving the surface or running along it is no hit, and neither is a direction of zero
    // length.
    EXPECT_FALSE(castRay({0, 0, 0}, kUp));
    EXPECT_FALSE(castRay({0, 0, 0}, kForward));
    EXPECT_FALSE(castRay({0, 1, 0}, Vec3(0)));
}

TEST_F(Casts, MeasureEveryShapeAsPlacedAndScaled) {
    // The front is the distance from the origin to the target's near side. Scale applies to the
    // offset too: 10 + 2 * 1 - 1 = 11. A sphere takes its largest scale, so radius 0.5 * 4 = 2
    // gives 8, and a turned box shows its corner at sqrt(2).
    const struct {
        std::string target;
        float front;
    } cases[] = {
        {"scale: 2, components: {BoxCollider: {offset: [0, 0, 1]}}", 11},
        {"turn: 45, components: {BoxCollider: {size: [2, 2, 2]}}", 10 - std::sqrt(2.0f)},
        {"scale: [1, 4, 1], components: {SphereCollider: {}}", 8},
        {"components: {CapsuleCollider: {}}", 9.5f},
        {"components: {CapsuleCollider: {axis: z, height: 6}}", 7},
    };
    for (const auto& [target, front] : cases) {
        SCOPED_TRACE(target);
        stage("[{name: Target, at: [0, 0, 10], " + target + "}]");
        // The direction is five units long, yet the distance must come out in world units.
        EXPECT_NEAR(castRay(Vec3(0), kForward * 5.0f).value().distance, front, 1e-3);
        EXPECT_NEAR(castSphere(Vec3(0), 1, kForward).value().point.z, front, 1e-3);
        // The distance is how far the capsule travels, so its radius of 0.5 comes off the front.
        EXPECT_NEAR(castCapsule(-kUp * 9.0f, kUp, 0.5f, kForward).value().distance, front - 0.5f, 1e-3);
        EXPECT_FALSE(castLine(Vec3(0), kForward * (front - 0.01f)));
        // This sphere reaches in to x = 2.1, just past the widest target, whose radius is 2.
        EXPECT_FALSE(castSphere(kRight * 3.1f, 1, kForward));
    }
}

TEST_F(Casts, HonourMasksTriggersAndWhereTheyStart) {
    stage(R"(
- {name: Far, at: [0, 0, 9], layer: 8, components: {BoxCollider: {}}}
- {name: Zone, at: [0, 0, 6], components: {SphereCollider: {trigger: true}}}
- {name: Unseen, at: [0, 0, 3], layer: 2, components: {BoxCollider: {}}}
- {name: Around, at: [0, 0, -0.4], components: {BoxCollider: {}}}
)");
    EXPECT_EQ(castRay(Vec3(0), kForward).value().object->name(), "Zone");
    EXPECT_EQ(castSphere(Vec3(0), 0.5f, kForward).value().object->name(), "Zone");
    // 256 is the bit of layer 8, so the trigger zone in front is passed over.
    EXPECT_EQ(castRay(Vec3(0), kForward, kUnlimited, 256).value().object->name(), "Far");
    // Layer 2 stays out of casts even when the mask asks for it.
    EXPECT_FALSE(castRay(Vec3(0), kForward, kUnlimited, layerBit(2)));
    // Unlike the single casts, a Through cast reports the box it starts inside, at distance 0. The
    // others lose both radii or half sizes: 6 - 0.5 - 0.5 = 5.
    EXPECT_EQ(namesOf(castSphereThrough(Vec3(0), 0.5f, kForward)), "Around@0.0 Zone@5.0 Far@8.0 ");
    // -257 has every bit set except that of layer 8, which leaves out Far.
    EXPECT_EQ(namesOf(castRayThrough(Vec3(0), kForward, 100, -257)), "Around@0.0 Zone@5.5 ");
    // Zone and Far count, Far's near face being 2.5 away; Unseen is as close but is left out.
    EXPECT_EQ(collidersWithin({0, 0, 6}, 3).count(), 2);
}

TEST_F(Casts, SeeEveryChangeMadeEarlierInTheFrame) {
    stage(
        "[{name: Figure, components: {Body: {}}, children: [{name: Head, at: [0, 0, 5], components: {BoxCollider: "
        "{}}}]}]");
    SceneObject& figure = named("Figure");
    const auto seen = [](int mask = kAllLayers) {
        return namesOf(castRayThrough(Vec3(0), kForward, kUnlimited, mask));
    };

    EXPECT_EQ(seen(), "Head@4.5 ");
    // Moving the parent must carry the child's collider along: 5 + 20 - 0.5 = 24.5.
    figure.moveBy(kForward * 20.0f);
    EXPECT_EQ(seen(), "Head@24.5 ");
    // A collider scaled to nothing cannot be hit, and must come back once the scale does.
    figure.setLocalScale(Vec3(0));
    EXPECT_EQ(seen(), "");
    figure.setLocalScale(Vec3(1));
    named("Head").setLayer(8);
    EXPECT_EQ(seen(256), "Head@24.5 ");
    named("Head").hide();
    figure.add<SphereCollider>().radius = 2;
    EXPECT_EQ(seen(), "Figure@18.0 ");
}

}  // namespace
