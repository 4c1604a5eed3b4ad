#include "game/stage/hud_clearance.h"

#include "engine/camera/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/rich_text.h"
#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace {

constexpr Vec2 kKeyCapReach{12, 15};  ///< How far the cap of a control's key stands out of its top right corner.
constexpr int kRefreshFrames = 15;
constexpr float kFadeSeconds = 0.2f;  ///< Real ones, from shown to gone.

// About how wide the letters of a label's font are, in font sizes: a little more than they are on average, so that a
// line is rather over- than underestimated.
constexpr float kLetterWidth = 0.56f;
constexpr float kSpaceWidth = 0.25f;
constexpr float kWideLetterWidth = 1;  ///< Chinese.
constexpr char32_t kFirstWideLetter = 0x2E80;
constexpr float kLineHeight = 1;  ///< From the top of a capital to the bottom of a "g".

Area unite(const Area& a, const Area& b) {
    return {glm::min(a.low, b.low), glm::max(a.high, b.high)};
}

/// The screen area of an object on a screen canvas, which is never turned.
Area screenAreaOf(const SceneObject& object) {
    const Area area = areaOf(object);
    const Vec2 a(object.toWorld({area.low, 0}));
    const Vec2 b(object.toWorld({area.high, 0}));
    return {glm::min(a, b), glm::max(a, b)};
}

/// Whether it shows a picture, a box or a text.
bool draws(const SceneObject& object) {
    if (const Image* image = object.findAs<Image>(); image && image->live() && image->color.a > 0) return true;
    const Label* label = object.findAs<Label>();
    return label && label->live() && !label->text.empty();
}

/// The columns from `first` to `last`, where they lie on the screen.
HudFootprint::Row columns(int first, int last) {
    constexpr int kWord = 64;
    const auto bits = [](int from, int to) {  // Within one word.
        if (from > to) return std::uint64_t{0};
        return (~std::uint64_t{0} >> (kWord - 1 - to)) & (~std::uint64_t{0} << from);
    };
    first = std::max(first, 0);
    last = std::min(last, HudFootprint::kColumns - 1);
    return {bits(first, std::min(last, kWord - 1)), bits(std::max(first, kWord) - kWord, last - kWord)};
}

/// How the screen camera sees the world in this frame: worked out once for all the signs.
struct SignView {
    std::int64_t frame = -1;
    bool sees = false;
    Quat toCamera;
    Vec3 eye{0};
    float near = 0;
    Vec2 screen{0};
    float pixels = 0;  ///< Screen points across a unit at a depth of 1.

    const SignView& now() {
        const std::int64_t current = service<Clock>().frame;
        if (frame == current) return *this;
        frame = current;
        const Ref<Camera> camera = screenCamera();
        sees = static_cast<bool>(camera);
        if (!sees) return *this;
        toCamera = conjugate(camera->object().rotation());
        eye = camera->object().position();
        near = camera->nearRange;
        screen = camera->viewSize();
        pixels = screen.y / (2 * std::tan(camera->fieldOfView * kRadiansPerDegree / 2));
        return *this;
    }
};

/// About how long a line of the text is, in font sizes.
float widthOf(std::string_view text) {
    float width = 0;
    for (const Letter& letter : lettersOf(text)) {
        width += letter.code == ' ' ? kSpaceWidth : letter.code >= kFirstWideLetter ? kWideLetterWidth : kLetterWidth;
    }
    return width;
}

}  // namespace

void HudFootprint::describe(Description<HudFootprint>&) {}

void HudFootprint::onEnable() {
    roster<HudFootprint>().join(*this);
    due_ = true;  // Its controls may have changed while it was away.
}

void HudFootprint::onDisable() {
    roster<HudFootprint>().leave(*this);
}

bool HudFootprint::covers(const Area& screenArea) {
    if (due_ || service<Clock>().frame - refreshedIn_ >= kRefreshFrames) refresh();
    const glm::ivec2 first(glm::ceil(screenArea.low / cell_ - 0.5f));
    const glm::ivec2 last(glm::floor(screenArea.high / cell_ - 0.5f));
    const Row across = columns(first.x, last.x);
    for (int row = std::max(first.y, 0); row <= std::min(last.y, kRows - 1); ++row) {
        if ((rows_[row].left & across.left) | (rows_[row].right & across.right)) return true;
    }
    return false;
}

void HudFootprint::refresh() {
    refreshedIn_ = service<Clock>().frame;
    due_ = false;
    rows_.fill({});
    cell_ = screenSize() / Vec2(kColumns, kRows);
    for (int i = 0; i < object().childCount(); ++i) {
        const SceneObject& control = object().child(i);
        if (!control.shown()) continue;
        std::optional<Area> taken;
        takeUpBelow(control, taken);
        if (taken) takeUp(*taken);
    }
}

void HudFootprint::takeUpBelow(const SceneObject& object, std::optional<Area>& taken) const {
    const auto add = [&](const Area& area) { taken = taken ? unite(*taken, area) : area; };
    if (draws(object)) add(screenAreaOf(object));
    if (const Control* control = object.findAs<Control>(); control && control->showsKey && !control->key.empty()) {
        const Vec2 corner = screenAreaOf(object).high;
        add({corner - kKeyCapReach, corner + kKeyCapReach});
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const SceneObject& child = object.child(i);
        if (child.shown() && !child.findAs<Canvas>()) takeUpBelow(child, taken);
    }
}

void HudFootprint::takeUp(const Area& screenArea) {
    const glm::ivec2 first(glm::floor(screenArea.low / cell_));
    const glm::ivec2 last = glm::ivec2(glm::ceil(screenArea.high / cell_)) - 1;
    const Row across = columns(first.x, last.x);
    for (int row = std::max(first.y, 0); row <= std::min(last.y, kRows - 1); ++row) {
        rows_[row].left |= across.left;
        rows_[row].right |= across.right;
    }
}

void ClearOfHud::describe(Description<ClearOfHud>& d) {
    d.expects("a sign in the world that faces the camera, and a group to fade", [](const ClearOfHud& sign) {
        const Canvas* canvas = sign.object().findAs<Canvas>();
        return canvas && canvas->inWorld && canvas->facesCamera && sign.object().findAs<CanvasGroup>();
    });
}

void ClearOfHud::onCreate() {
    group_ = object().get<CanvasGroup>();
    label_ = object().find<Label>();
}

void ClearOfHud::measure() {
    measuredText_ = label_ ? label_->text : "";
    const Area room = areaOf(object());
    std::optional<Area> drawn;
    const auto add = [&](const Area& area) { drawn = drawn ? unite(*drawn, area) : area; };
    if (label_ && !label_->text.empty()) {
        // Its letters make one line, which shrinks to fit.
        const Vec2 size =
            glm::min(Vec2(widthOf(label_->text), kLineHeight) * label_->size + 2 * label_->outline, room.size());
        const Vec2 low = room.at(label_->align.share) - label_->align.share * size;
        add({low, low + size});
    }
    for (int i = 0; i < object().childCount(); ++i) {
        const SceneObject& child = object().child(i);
        if (!child.shown() || !child.findAs<Image>() || !child.findAs<Rect>()) continue;
        const Vec2 scale(child.localScale());
        const Area area = areaOf(child);
        add(Area{area.low * scale, area.high * scale}.moved(Vec2(child.localPosition())));
    }
    drawn_ = drawn.value_or(Area{room.center(), room.center()});
}

void ClearOfHud::onLateFrame() {
    const SignView& view = service<SignView>().now();
    if (!view.sees) return;
    const Vec3 seen = view.toCamera * (object().position() - view.eye);
    if (seen.z < view.near) return;
    if (!settled_ || (label_ && label_->text != measuredText_)) measure();

    // Square to the view, it shows its own x and y along the screen's, at the size that its depth gives.
    const float pixels = view.pixels / seen.z;
    const Vec2 middle = view.screen / 2.0f + Vec2(seen) * pixels;
    const Vec2 scale = Vec2(object().worldScale()) * pixels;
    const Area area{middle + drawn_.low * scale, middle + drawn_.high * scale};
    bool covered = false;
    if (area.high.x > 0 && area.high.y > 0 && area.low.x < view.screen.x && area.low.y < view.screen.y) {
        roster<HudFootprint>().forEach([&](HudFootprint& hud) { covered = covered || hud.covers(area); });
    }

    const float wanted = covered ? 0 : 1;
    group_->opacity = settled_ ? stepToward(group_->opacity, wanted, kStep / kFadeSeconds) : wanted;
    settled_ = true;
}
