/*
 * Binds the game's configuration document to the ManagerVars structs and hands out the one shared
 * instance. Each describe gives the fields that are read for its struct; the ones for ManagerVars
 * and PlayerConfig also state conditions that let gameplay and save code index the lists without
 * checking bounds. MessionCode goes one step further and turns its parameter text into numbers
 * after loading. A failure while loading ends the run instead of returning a half-filled
 * configuration.
 */
#include "game/core/manager_vars.h"

#include "engine/audio/sound.h"
#include "engine/canvas/sprite.h"
#include "engine/content/scenes.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/core/save_string.h"

namespace BaseMonoManager {
namespace {

// Existence is tested before the kind of step, because isFight indexes messionCode without a
// bounds check. With code 0 a fight and code 1 a place to reach, the steps 1, 0 pass and 0, 1
// fail. A level without steps fails, while an empty list of levels passes.
bool hasSoundStory(const ManagerVars& vars) {
    const auto exists = [&](int code) { return code >= 0 && code < vars.messionCode.count(); };
    const auto isFight = [&](int code) { return vars.messionCode[code].isFight(); };
    return std::ranges::all_of(vars.messionSysetm, [&](const ManagerVars::MessionSysetm& level) {
        const List<int>& codes = level.messionCode;
        if (codes.empty() || !std::ranges::all_of(codes, exists)) return false;
        return std::ranges::none_of(codes, isFight) ||
               vars.messionCode[codes[0]].messionType == MessionType::到达指定地点;
    });
}

}  // namespace

ManagerVars& ManagerVars::GetManagerVars() {
    const std::string path = lowerCase("Manager");
    const auto load = [&] { return std::make_shared<ManagerVars>(readValue<ManagerVars>(content().document(path))); };
    try {
        // The cast is unchecked, so the type given as key and the type that load makes must stay
        // the same. GameManager keeps the address of the result, so the object must stay where it
        // is.
        return *static_cast<ManagerVars*>(content().keep(typeid(ManagerVars), path, load).first);
    } catch (const std::exception& error) {
        // Nothing goes on without the configuration, so the run ends with this reason alone, at the end of the frame.
        scenes().giveUp(std::current_exception());
        // The function returns a reference and has none to give here, so it has to leave by
        // throwing.
        throw RunEnding(error.what());
    }
}

void ManagerVars::describe(Description<ManagerVars>& d) {
    SETTINGS(d, panelConfig, gameConfig, signConfig, playerConfig, achievementInfos, messionLevelConfigs, audioConFig,
             gameObjectPoolRes, res, messionSysetm, messionCode, storyGameLV, gameType);
    // The save string visits these entries by fixed index, so shorter lists would be read past
    // their end.
    d.expects("at least 4 skins, 5 skills and 3 achievements", fitsSaveString);
    d.expects("at least one mission level", [](const ManagerVars& v) { return !v.messionLevelConfigs.empty(); });
    d.expects("story levels made of codes that exist, with a place first wherever there is a fight", hasSoundStory);
}

void ManagerVars::PanelConfig::describe(Description<PanelConfig>& d) {
    SETTINGS(d, defcultSceneSize);
}

void ManagerVars::GameConfig::describe(Description<GameConfig>& d) {
    SETTINGS(d, gameVersion, isMute, isShaking, isTasking);
}

void ManagerVars::SignConfig::describe(Description<SignConfig>& d) {
    SETTINGS(d, isSign, signDay, signDayCount);
}

void ManagerVars::SkinInfo::describe(Description<SkinInfo>& d) {
    SETTINGS(d, name, isLock, coinPay, spriteMaritalTexture, bloodStength, fitStength, speedStength);
}

void ManagerVars::SkillInfo::describe(Description<SkillInfo>& d) {
    SETTINGS(d, skillType, isLock, lv, skillSprite);
}

void ManagerVars::WeaponsPackage::describe(Description<WeaponsPackage>& d) {
    SETTINGS(d, weaponsType, weaponsIndex, go, weaponsUI, weaponsUIHeight, weaponsLock, name_us);
}

void ManagerVars::PropPackage::describe(Description<PropPackage>& d) {
    SETTINGS(d, propType, go, weaponsUI, weaponsLock);
}

void ManagerVars::PlayerConfig::describe(Description<PlayerConfig>& d) {
    SETTINGS(d, coin, nowUseMarital, skinInfos, skillInfos, skillBase, maxMessionLevel, playerLv, playerExp,
             playerExpLvUp, playerCirLv, playerCirValue, playerCirValueLvUp, defcultHP, HP, weaponsUIShow,
             weaponsUIShowText, weaponsPackage, propPackages);
    // InitGame starts at level 0 and ExpChange reads the threshold of that level at once. With no
    // thresholds its clamp to count() - 1 would also give level -1.
    d.expects("at least one experience threshold and one wanted threshold", [](const PlayerConfig& player) {
        return !player.playerExpLvUp.empty() && !player.playerCirValueLvUp.empty();
    });
}

void ManagerVars::AchievementInfo::describe(Description<AchievementInfo>& d) {
    SETTINGS(d, achievenmentInfo, isFinish, isGet);
}

void ManagerVars::MessionLevelConfig::describe(Description<MessionLevelConfig>& d) {
    SETTINGS(d, levelID, levelShow, levelInfoShow, rewardCount);
}

void ManagerVars::AudioInfo::describe(Description<AudioInfo>& d) {
    SETTINGS(d, audioType, audioClip);
}

void ManagerVars::AudioConfig::describe(Description<AudioConfig>& d) {
    SETTINGS(d, audioInfo, isMute, val);
}

void ManagerVars::GameObjectPoolRes::describe(Description<GameObjectPoolRes>& d) {
    SETTINGS(d, poolGameType, goPool);
}

void ManagerVars::EffectInfo::describe(Description<EffectInfo>& d) {
    SETTINGS(d, effect, effectType);
}

void ManagerVars::Res::describe(Description<Res>& d) {
    SETTINGS(d, ziroruVirudScene_RewardItem, blood, effectInfo, crimeSprite, money);
}

void ManagerVars::MessionSysetm::describe(Description<MessionSysetm>& d) {
    SETTINGS(d, messionCode, messionComplete, id, levelInfo);
}

void ManagerVars::MessionCode::describe(Description<MessionCode>& d) {
    SETTINGS(d, messionInfo, messionType, code_Paramer, messionCodeId);
    // The fields place and counts are not settings of their own; this step fills them once
    // code_Paramer and messionType are known.
    d.afterLoad(&MessionCode::readParameters);
}

// Every kind but these two counts as a fight, so a new MessionType needs a list of counts unless
// it is excluded here.
bool ManagerVars::MessionCode::isFight() const {
    return messionType != MessionType::到达指定地点 && messionType != MessionType::抢夺目标点车辆;
}

void ManagerVars::MessionCode::readParameters() {
    if (messionType == MessionType::到达指定地点) {
        const List<std::string> axes = split(code_Paramer, ',');
        for (int axis = 0; axis < 3; ++axis) {
            // A wrong number of parts leaves every axis without a value, so the fault comes at the
            // first axis, before place is touched.
            const std::optional<float> number = axes.count() == 3 ? parseFloat(axes[axis]) : std::nullopt;
            if (!number) fault("expected a code_Paramer of three numbers, like 10,0,-5");
            place[axis] = *number;
        }
    } else if (isFight()) {
        // Clearing first keeps a repeated call from appending the counts twice.
        counts.clear();
        for (const std::string& piece : split(code_Paramer, '~')) {
            const std::optional<int> count = parseInt(piece);
            // Zero is allowed and kept, since a count's position names its row: "3~0~1" becomes 3,
            // 0, 1.
            if (!count || *count < 0) fault("expected a code_Paramer of counts, like 4~0~2~0");
            counts.push_back(*count);
        }
    }
}

}  // namespace BaseMonoManager
