#include "game/camera/occluder_fader.h"

#include "engine/camera/camera.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/render/debug_drawing.h"
#include "engine/render/figure.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"

namespace {

/// From solid to clear, in seconds: within a few frames.
constexpr float kFadeSeconds = 0.1f;
constexpr float kClearOpacity = 0.4f;
/// How far toward the edges of the hero's shape the sight lines go: a box is broader than the figure in it.
constexpr float kSightSpread = 0.8f;
/// How much broader than the hero the tube is in which scenery crowds the view of it.
constexpr float kCrowdMargin = 0.5f;
/// Half the depth of the room in front of the eye in which a piece may crowd the view, by the share of the picture that
/// it fills.
constexpr float kNearReach = 6;
constexpr float kCrowdShare = 0.1f;
/// How far from the hero's middle what it clings to or leans on may reach, such as the wall that it climbs.
constexpr float kHoldReach = 0.8f;
/// Round the point a metre over the hero's origin: what it sits in.
constexpr float kSeatReach = 0.05f;

/// Whether it or an object above it has the tag.
bool isTaggedUp(const SceneObject& piece, std::string_view tag) {
    if (piece.hasTag(tag)) return true;
    const Ref<SceneObject> above = piece.parent();
    return above && isTaggedUp(*above, tag);
}

/// What shows of a piece: its looks but trails, which follow it about.
List<Ref<Renderer>> looksOf(const SceneObject& piece) {
    List<Ref<Renderer>> looks;
    for (const Ref<Renderer>& look : piece.findAllBelow<Renderer>()) {
        if (look->enabled() && !dynamic_cast<const BandRenderer*>(&*look)) looks.push_back(look);
    }
    return looks;
}

/// As the look stands, not as far as a figure's limbs may swing.
Bounds shapeOf(const Renderer& look) {
    const auto* figure = dynamic_cast<const Figure*>(&look);
    return figure ? figure->restBounds() : look.bounds();
}

/// About how much of the picture the piece covers, by the corners of its box; the whole of it where the box reaches
/// behind the eye.
float shareOfPicture(const Camera& lens, const SceneObject& piece) {
    Bounds box;
    for (const Ref<Renderer>& look : looksOf(piece)) box.include(look->bounds());
    if (box.empty()) return 0;
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                      corner & 4 ? box.high.z : box.low.z};
        const Vec3 onView = lens.toViewport(at);
        if (onView.z <= 0) return 1;
        seen.include(glm::clamp(Vec3(onView.x, onView.y, 0), Vec3(0), Vec3(1)));
    }
    return seen.size().x * seen.size().y;
}

/// Whether the line from `from` to `to` passes through the box.
bool crosses(const Bounds& box, const Vec3& from, const Vec3& to) {
    float enters = 0;
    float leaves = 1;
    const Vec3 along = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-6f) {
            if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
            continue;
        }
        float near = (box.low[axis] - from[axis]) / along[axis];
        float far = (box.high[axis] - from[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enters = std::max(enters, near);
        leaves = std::min(leaves, far);
        if (enters > leaves) return false;
    }
    return true;
}

}  // namespace

SightOfHero::SightOfHero(const SceneObject& eye, SceneObject& hero)
    : eye_(eye), heroRoot_(hero.root()), hero_(hero.position()) {
    // The car that it drives is solid round its seat; the mech that it rides moves with it as its own.
    for (const Ref<Collider>& round : collidersWithin(heroRoot_.position() + kUp, kSeatReach)) {
        const Ref<Body> body = round->body();
        SceneObject& vehicle = body ? body->object() : round->object();
        if (!round->isTrigger() && &vehicle.root() != &heroRoot_ && !rides_.contains(vehicle)) {
            rides_.push_back(vehicle);
        }
    }
    for (const Ref<Renderer>& look : looksOf(heroRoot_)) shape_.include(shapeOf(*look));
    for (const Ref<SceneObject>& vehicle : rides_) {
        for (const Ref<Renderer>& look : looksOf(*vehicle)) shape_.include(shapeOf(*look));
    }
    // One who drives holds on to nothing outside.
    if (!rides_.empty()) return;
    held_ = collidersWithin(heroRoot_.position() + kUp, kHoldReach);
    // Nobody holds on to a trigger, such as the one round the mech by which it offers itself.
    std::erase_if(held_, [](const Ref<Collider>& one) { return one->isTrigger(); });
}

bool SightOfHero::isRidden(SceneObject& piece) const {
    if (rides_.contains(piece)) return true;
    for (Ref<SceneObject> at = piece.parent(); at; at = at->parent()) {
        if (rides_.contains(at)) return true;
    }
    return false;
}

bool SightOfHero::isHeld(const Collider& collider) const {
    return std::ranges::any_of(held_, [&](const Ref<Collider>& one) { return &*one == &collider; });
}

bool SightOfHero::mayFade(const Collider& collider) const {
    return mayFade(collider.object()) && !isHeld(collider);
}

bool SightOfHero::mayFade(SceneObject& piece) const {
    if (piece.hasTag("Player") || &piece.root() == &heroRoot_ || isRidden(piece)) return false;
    return piece.name() != "Plane" && piece.name() != "Cube" && !piece.hasTag("Ground");
}

bool SightOfHero::isSeenOnTheWay(const SceneObject& piece, std::span<const Vec3> to) const {
    // A figure has many looks: each is taken once, and only where a line passes through the box round all of them.
    std::vector<Bounds> shapes;
    Bounds whole;
    for (const Ref<Renderer>& look : looksOf(piece)) whole.include(shapes.emplace_back(shapeOf(*look)));
    const Vec3 eye = eye_.position();
    return std::ranges::any_of(to, [&](const Vec3& point) {
        return !whole.empty() && crosses(whole, eye, point) &&
               std::ranges::any_of(shapes, [&](const Bounds& shape) { return crosses(shape, eye, point); });
    });
}

List<Ref<SceneObject>> SightOfHero::sceneryInTheWay() const {
    List<Ref<SceneObject>> found;
    const Vec3 eye = eye_.position();
    debugDrawing().color = kRed;
    debugDrawing().line(hero_, eye);
    const std::vector<Vec3> points = sightPoints();
    for (const Vec3& to : points) {
        for (const Hit& hit : castRayThrough(eye, to - eye, distance(eye, to))) {
            // A trigger is no shape of its own: what counts is whether the line passes through what shows of it.
            if (!hit.collider->isTrigger() || isSeenOnTheWay(*hit.object, {&to, 1})) addInTheWay(*hit.collider, found);
        }
    }
    // No cast sees the mech that waits to be boarded, and so its look is what counts.
    for (const Ref<SceneObject>& mech : findAllTagged("IS")) {
        if (found.contains(mech) || !mayFade(*mech)) continue;
        if (isSeenOnTheWay(*mech, points)) found.push_back(mech);
    }
    if (shape_.empty()) return found;

    // What crowds the view of the hero: a tree or a lamp close to the eye hides much of the picture without hiding the
    // hero. Buildings and the street stand beside any street, and only count where they hide the hero.
    const Vec3 middle = shape_.center();
    const Vec3 sight = middle - eye;
    const Vec3 half = shape_.size() / 2.0f;
    const Vec3 along = glm::normalize(sight);
    const float breadth = std::abs(eye_.right().x) * half.x + std::abs(eye_.right().z) * half.z;
    const float depth = std::abs(along.x) * half.x + std::abs(along.y) * half.y + std::abs(along.z) * half.z;
    const float tube = breadth + kCrowdMargin;
    const float toNearSide = glm::length(sight) - depth;
    if (toNearSide <= 0) return found;
    if (toNearSide > tube) {
        for (const Hit& hit : castSphereThrough(eye, tube, along, toNearSide - tube)) {
            if (crowds(*hit.collider)) addInTheWay(*hit.collider, found);
        }
    }
    // Closer to the eye, a piece may fill much of the picture wherever it stands in it.
    const Ref<Camera> lens = eye_.findAbove<Camera>();
    if (!lens) return found;
    const float near = std::min(kNearReach, toNearSide / 2);
    for (const Ref<Collider>& one : collidersWithin(eye + along * near, near)) {
        if (crowds(*one) && shareOfPicture(*lens, one->object()) >= kCrowdShare) addInTheWay(*one, found);
    }
    return found;
}

bool SightOfHero::crowds(const Collider& collider) const {
    const SceneObject& piece = collider.object();
    return !collider.isTrigger() && !isTaggedUp(piece, "Building") && !isTaggedUp(piece, "Ground");
}

void SightOfHero::addInTheWay(const Collider& collider, List<Ref<SceneObject>>& found) const {
    if (!found.contains(collider.object()) && mayFade(collider)) found.push_back(collider.object());
}

/// The hero's position and points spread over what shows of the hero and what it rides, as the camera sees it: its
/// middle, its edges and its corners. Whatever stands in front of any of them hides some of the hero.
std::vector<Vec3> SightOfHero::sightPoints() const {
    std::vector<Vec3> points{hero_};
    if (shape_.empty()) return points;
    const Vec3 center = shape_.center();
    const Vec3 half = shape_.size() / 2.0f;
    // Across the view, as far as the shape reaches that way.
    const Vec3 right = eye_.right();
    const Vec3 aside = glm::normalize(Vec3(right.x, 0, right.z) + Vec3(0, 0, 1e-6f)) *
                       (std::abs(right.x) * half.x + std::abs(right.z) * half.z) * kSightSpread;
    const Vec3 up = Vec3(0, half.y, 0) * kSightSpread;
    for (const float across : {-1.0f, 0.0f, 1.0f}) {
        for (const float upward : {-1.0f, 0.0f, 1.0f}) points.push_back(center + aside * across + up * upward);
    }
    return points;
}

void SceneryFading::update(const List<Ref<SceneObject>>& inTheWay) {
    std::erase_if(faded_, [](const Faded& one) { return !one.piece; });
    for (Faded& one : faded_) one.inTheWay = inTheWay.contains(one.piece);
    for (const Ref<SceneObject>& piece : inTheWay) {
        if (std::ranges::any_of(faded_, [&](const Faded& one) { return one.piece == piece; })) continue;
        Faded one{piece, looksOf(*piece), {}};
        if (one.looks.empty()) continue;
        for (const Ref<Renderer>& look : one.looks) {
            one.own.push_back(look->material);
            OccluderFader::SetMaterialRenderingMode(look->material, OccluderFader::RenderingMode::Transparent);
        }
        faded_.push_back(std::move(one));
    }

    const float step = frameTime() / kFadeSeconds;
    std::erase_if(faded_, [&](Faded& one) {
        bool isBack = true;
        for (int i = 0; i < one.looks.count(); ++i) {
            if (!one.looks[i]) continue;
            Material& material = one.looks[i]->material;
            const float own = one.own[i].color.a;
            const float wanted = one.inTheWay ? std::min(own, clearOpacity_) : own;
            material.color.a = wanted < material.color.a ? std::max(wanted, material.color.a - step)
                                                         : std::min(wanted, material.color.a + step);
            if (one.inTheWay || material.color.a < own) {
                isBack = false;
            } else {
                material.blend = one.own[i].blend;
            }
        }
        return isBack;
    });
}

void OccluderFader::SetMaterialRenderingMode(Material& material, RenderingMode renderingMode) {
    switch (renderingMode) {
        case RenderingMode::Opaque:
            material.blend = Blend::Opaque;
            break;
        case RenderingMode::Cutout:
            material.blend = Blend::Cutout;
            break;
        case RenderingMode::Fade:
            material.blend = Blend::Fade;
            break;
        case RenderingMode::Transparent:
            material.blend = Blend::Transparent;
            break;
    }
}

void CameraHide::onTriggerEnter(Collider& other) {
    if (!inside_.contains(other)) inside_.push_back(other);
}

void CameraHide::onTriggerExit(Collider& other) {
    inside_.remove(other);
}

void CameraHide::onFrame() {
    std::erase_if(inside_, [](const Ref<Collider>& one) { return !one; });
    const Ref<SceneObject> hero = GameManager::Instance().player;
    if (!hero) return fading_.update({});
    // The trigger starts at the eye, and looks along the line of sight.
    const SightOfHero sight(object(), *hero);
    List<Ref<SceneObject>> inTheWay = sight.sceneryInTheWay();
    // A trigger is no shape of its own, and the sight lines have seen whether its look is in the way.
    for (const Ref<Collider>& one : inside_) {
        const Ref<SceneObject> piece = one->object();
        if (!one->isTrigger() && !inTheWay.contains(piece) && sight.mayFade(*one)) inTheWay.push_back(piece);
    }
    fading_.update(inTheWay);
}

CollisionHandling::CollisionHandling() : fading_(kClearOpacity) {}

void CollisionHandling::describe(Description<CollisionHandling>& d) {
    SETTINGS(d, player_Transform);
    STATE(d, collideredObjects, bufferOfCollideredObjects);
}

void CollisionHandling::SetMaterialsColor(Ref<Renderer> r, bool isClear) {
    if (!r) return;
    SetMaterialRenderingMode(r->material, isClear ? RenderingMode::Transparent : RenderingMode::Opaque);
    r->material.color.a = isClear ? kClearOpacity : 1;
}

void CollisionHandling::onFrame() {
    List<Ref<SceneObject>> inTheWay;
    if (player_Transform) inTheWay = SightOfHero(object(), *player_Transform).sceneryInTheWay();
    bufferOfCollideredObjects = std::exchange(collideredObjects, inTheWay);
    fading_.update(collideredObjects);
}
