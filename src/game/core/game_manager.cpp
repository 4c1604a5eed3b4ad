#include "game/core/game_manager.h"

#include <climits>

#include "engine/platform/preferences.h"
#include "game/core/event_center.h"
#include "game/core/save_notice.h"
#include "game/core/save_string.h"

namespace BaseMonoManager {

constexpr const char* kSaveKey = "archiveSign";
/// Keeps a value that could not be read, since the next write replaces it.
constexpr const char* kUnreadableSaveKey = "archiveSign.unreadable";
/// Real seconds of progress that a crash may cost.
constexpr float kSavePeriod = 0.5f;

void GameManager::describe(Description<GameManager>& d) {
    STATE(d, GameMode, player, gamePause, isLayzer, isdrive, isFly, wuDiTime, IS, outPoint, outPos, isLoackEnemy,
          lockSecoundUI, outEnemy, lv, isStaratMession, enemyList, carList, liaoJiList);
    OPERATIONS(d, InitGame, HPChange, ExpChange, CirValeChange, NewSkillUnClock);
    d.operation<static_cast<bool (GameManager::*)(int)>(&GameManager::GetCoin)>("GetCoin");
}

ManagerVars& GameManager::Vars() {
    if (!vars) vars = &ManagerVars::GetManagerVars();
    return *vars;
}

void GameManager::InitGame() {
    GameMode = Vars().gameType;
    auto& hero = Vars().playerConfig;
    hero.HP = hero.defcultHP;
    hero.playerCirLv = hero.playerCirValue = hero.playerExp = hero.playerLv = 0;
}

void GameManager::HPChange(int change) {
    if (change >= 1 && !liaoJiList.empty()) return liaoJiList[0]->send("BeAttack", 1);

    auto& hero = Vars().playerConfig;
    hero.HP = saturatingAdd(hero.HP, -std::max(change, -INT_MAX));
    if (hero.HP < 1) {
        hero.HP = 0;
        logDebug("GameOver");
        EventCenter::Broadcast(EventCentType::GameOver);
    }
    hero.HP = std::min(hero.HP, hero.defcultHP);
}

void GameManager::ExpChange(int change) {
    auto& hero = Vars().playerConfig;
    hero.playerExp = saturatingAdd(hero.playerExp, change);
    const int threshold = hero.playerExpLvUp[hero.playerLv];
    if (hero.playerExp < threshold) return;

    hero.playerExp -= threshold;
    hero.playerLv = std::min(hero.playerLv + 1, hero.playerExpLvUp.count() - 1);
    logDebug("升级");
    EventCenter::Broadcast(EventCentType::LevelUP);
}

void GameManager::CirValeChange(int change) {
    auto& hero = Vars().playerConfig;
    const List<int>& thresholds = hero.playerCirValueLvUp;
    if (hero.playerCirLv >= thresholds.count()) return;
    hero.playerCirValue = saturatingAdd(hero.playerCirValue, change);
    if (hero.playerCirValue < thresholds[hero.playerCirLv]) return;

    if (hero.playerCirLv == thresholds.count() - 1) {
        hero.playerCirValue = thresholds.back();
    } else {
        hero.playerCirValue -= thresholds[hero.playerCirLv++];
    }
    logDebug("罪恶值升级");
}

bool GameManager::GetCoin(int coinChange) {
    int& coin = Vars().playerConfig.coin;
    const int balance = saturatingAdd(coin, coinChange);
    if (coinChange < 0 && balance < 0) return false;
    coin = balance;
    return true;
}

void GameManager::NewSkillUnClock(int skillID) {
    Vars().playerConfig.skillInfos[skillID].isLock = false;
}

Ref<SceneObject> GameManager::GetCar() {
    while (!carList.empty() && !carList[0]) carList.removeAt(0);
    return carList.empty() ? nullptr : carList[0];
}

void GameManager::sortByDistance(ObjectList& list) const {
    if (list.count() < 2) return;
    std::ranges::stable_sort(list.edit(), {}, [this](Ref<SceneObject> entry) { return player->distanceTo(*entry); });
}

void GameManager::GetAchive() {
    Preferences& kept = preferences();
    const bool saved = kept.has(kSaveKey);
    // A file that holds no save is as damaged as one whose save does not read; without a file this is a first start.
    if (!saved && !kept.wereKept()) return;
    const std::string stored = kept.get(kSaveKey);
    if (saved && readSaveString(stored, Vars())) return;

    // The save before it is worth more than what this one still holds, and the next writes would push it out.
    const auto previous = kept.previous();
    const bool goesBack = previous && previous->contains(kSaveKey) &&
                          isWholeSaveString(previous->find(kSaveKey)->second, Vars()) && kept.goBack();
    if (goesBack) {
        readSaveString(kept.get(kSaveKey), Vars());
    } else {
        kept.setAside();
    }
    // Saving at once sets the file aside, and puts a whole save in its place before anything else is kept.
    SetAchive();
    if (!saved) {
        return logWarning("the preferences hold no saved progress; {}. The file is kept as damaged",
                          goesBack ? "going on from the save before it" : "starting afresh");
    }
    kept.set(kUnreadableSaveKey, stored);
    logWarning("the saved progress could be read only in part; {}. Its text is kept as \"{}\", and the file as damaged",
               goesBack ? "going on from the save before it" : "going on from what it holds", kUnreadableSaveKey);
}

void GameManager::SetAchive() {
    preferences().set(kSaveKey, writeSaveString(Vars()));
}

Routine GameManager::keepSaving() {
    for (;;) {
        co_await waitReal(kSavePeriod);
        // The disk is written meanwhile: a sync can take longer than a frame.
        preferences().setSoon(kSaveKey, writeSaveString(Vars()));
        SaveNotice::follow(!preferences().writesFail());
    }
}

}  // namespace BaseMonoManager
