/*
 * Pays the hero for touching money, once for each pickup. Both kinds claim the touch first and
 * share pay: Prop_Money flies to the hero and pays on arrival, while Prop_PareticalMoney pays at
 * once and lingers without its particles.
 */
#include "game/world/props/coins.h"

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kWidestTilt = 160;
constexpr float kCoinSeconds = 10;
constexpr float kFlightSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kAfterglowSeconds = 2;

}  // namespace

void CoinPickup::describe(Description<CoinPickup>& d) {
    SETTINGS(d, coinMoney, onPaid);
}

bool CoinPickup::claimedBy(const Collider& other) {
    // The tag is tested first, so that other colliders do not use up the claim. std::exchange
    // returns the old value: false for the first touch, which wins, and true for later ones.
    return other.object().hasTag("Player") && !std::exchange(claimed_, true);
}

void CoinPickup::pay() const {
    object().get<Collider>().setEnabled(false);
    GameManager::Instance().GetCoin(roundToInt(randomFloat(coinMoney.x, coinMoney.y)));
    AudioManager::Instance().AudioPlayerEffect(SoundType::获得金币);
    onPaid();
}

void Prop_Money::describe(Description<Prop_Money>& d) {
    d.extends<CoinPickup>();
    SETTINGS(d, pickDis);
}

void Prop_Money::onFirstRun() {
    const auto tilt = [] { return randomFloat(0, kWidestTilt); };
    object().setLocalAngles({tilt(), tilt(), tilt()});
    object().removeAfter(kCoinSeconds);
}

void Prop_Money::onTriggerEnter(Collider& other) {
    // The distance is checked before claiming, so a touch from too far leaves the coin free for a
    // later one.
    if (object().distanceTo(other.object()) >= pickDis || !claimedBy(other)) return;
    tween::scale(object(), 0.0f, kShrinkSeconds);
    // The shrinking ends after 0.3 seconds, so the coin has vanished 0.1 seconds before it pays.
    tween::move(object(), GameManager::Instance().player->position(), kFlightSeconds).then(*this, [this] { arrive(); });
}

void Prop_Money::arrive() {
    object().get<Body>().frozen = Frozen::everything;
    pay();
    object().remove();
}

void Prop_PareticalMoney::describe(Description<Prop_PareticalMoney>& d) {
    d.extends<CoinPickup>();
    OPERATIONS(d, DestroyThis);
}

void Prop_PareticalMoney::onTriggerEnter(Collider& other) {
    if (!claimedBy(other)) return;
    pay();
    object().get<Particles>().removeComponent();
    callLater(kAfterglowSeconds, [this] { DestroyThis(); });
}

void Prop_PareticalMoney::DestroyThis() {
    object().remove();
}
