/*
 * Changes the game only in siege mode: the wanted level goes to its top, the spawner gets a larger
 * top row, and street traffic is hidden.
 */
#include "game/world/units/siege.h"

#include "game/core/game_manager.h"
#include "game/world/units/wanted_spawner.h"

namespace {

constexpr int kSiegeSoldiers = 7;
constexpr int kSiegeJeeps = 3;
/// Seconds after which the level is raised again, in case the scene's start has reset it.
constexpr float kSecondRaiseDelay = 5;

bool inSiege() {
    return GameManager::Instance().GameMode == GameType::SIEGE_GAME;
}

void raiseWantedLevel() {
    vars().playerConfig.playerCirLv = kTopWantedLevel;
}

}  // namespace

void ForEverCtrl::onFirstRun() {
    if (!inSiege()) return;
    raiseWantedLevel();
    callLater(kSecondRaiseDelay, raiseWantedLevel);
    // Both references reach into the spawner's own table; copies would leave it unchanged. Rows
    // count from 0, so a level's row is the level minus 1.
    auto& table = object().get<Modularity::BornEnemySystem>().enemysInfo.bornEnemyInfo;
    auto& topRow = table[kTopWantedLevel - 1];
    topRow.of(EnemyType::普通敌人).enemyTypeIndex = kSiegeSoldiers;
    topRow.of(EnemyType::装甲车).enemyTypeIndex = kSiegeJeeps;
}

void ForEverCtrl::onFrame() {
    if (inSiege()) ++vars().playerConfig.playerCirValue;
}

void AiBornCenter::onFirstRun() {
    if (!inSiege()) return;
    object().child("Traffic_NPC").hide();
    object().child("Traffic_Car").hide();
}
