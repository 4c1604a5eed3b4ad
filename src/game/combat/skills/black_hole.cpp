/*
 * Runs a black hole from opening to collapse. open() clones the model and starts run() on the
 * clone, which waits, seizes its victims once, draws them in and hands them to collapse(). With a
 * pull time of 3 seconds the collapse starts at 4 and the hole is gone at 5.
 */
#include "game/combat/skills/black_hole.h"

#include "engine/camera/camera.h"
#include "engine/tween/tween.h"
#include "game/combat/damage.h"
#include "game/core/audio_manager.h"

namespace {

constexpr float kHeight = 6;
constexpr float kOpeningTime = 1;
constexpr float kPullTimeSpread = 2;
/// Victims dwindle as they are drawn in; at full size a tank this near the camera would hide the hole.
constexpr float kSizeAtCollapse = 0.3f;
constexpr float kCollapseTime = 1;
constexpr float kExplosionTime = 2;

}  // namespace

void BlackHole::open(const SceneObject& model, SceneObject& hero, Rules rules) {
    AudioManager::Instance().AudioPlayerEffect(SoundType::黑洞);
    const SceneObject& view = mainCamera()->object();
    const Vec3 place = flat(view.position() + view.forward() * rules.ahead) + hero.up() * kHeight;
    BlackHole& hole = clone(model, place).add<BlackHole>();
    hole.start(hole.run(hero, std::move(rules)));
}

// Both parameters are held by value because the routine goes on after open() has returned;
// references would dangle across the waits.
Routine BlackHole::run(Ref<SceneObject> hero, Rules rules) {
    co_await wait(kOpeningTime);
    List<Ref<SceneObject>> victims;
    // The hero may have gone during the opening; then nothing is seized and the hole collapses
    // empty.
    if (hero) victims = rules.seize(hero->position());
    for (const Ref<SceneObject>& victim : victims) {
        // With a pull time of 3 this takes 3 to 5 seconds, so some victims are still on their way
        // at the collapse.
        tween::move(victim, object().position(), randomFloat(rules.pullTime, rules.pullTime + kPullTimeSpread));
        tween::scale(victim, victim->localScale() * kSizeAtCollapse, rules.pullTime);
    }
    co_await wait(rules.pullTime);
    collapse(victims, rules);
}

void BlackHole::collapse(const List<Ref<SceneObject>>& victims, const Rules& rules) {
    if (rules.explosion) clone(*rules.explosion, object().position()).removeAfter(kExplosionTime);
    tween::scale(object(), 0.0f, kCollapseTime).then(*this, [this] { object().remove(); });
    for (const Ref<SceneObject>& victim : victims) {
        // A victim may have been removed during the pull.
        if (!victim) continue;
        // As children of the hole they shrink with it and are removed with it.
        victim->setParent(object());
        rules.finish ? rules.finish(*victim) : hurt(*victim, kDamage);
    }
    logDebug("DASDDA");
}
