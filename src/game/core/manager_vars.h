#pragma once

#include "engine/content/asset.h"
#include "game/core/kinds.h"
#include "game/core/object_pool.h"
#include "game/prelude.h"

namespace engine {
struct Skin;
class Sound;
struct Sprite;
}  // namespace engine

namespace BaseMonoManager {

/// The game's shared tables and the player's progress: content/manager.yaml, read once and then changed in memory
/// for the whole run. Only the fields marked "saved" outlive a restart.
struct ManagerVars {
    enum class SkillType {
        能量弹,    ///< energy ball
        超级强化,  ///< super power
        恢复效果,  ///< heal
        黑洞,      ///< black hole
        激光特效,  ///< laser
        普通攻击,  ///< normal attack
        僚机攻击,  ///< wingman attack
    };

    struct PanelConfig {
        Vec2 defcultSceneSize{1280, 720};  ///< The screen that panels are laid out for.
        static void describe(Description<PanelConfig>& d);
    };

    struct GameConfig {
        std::string gameVersion;
        bool isMute = false;
        bool isShaking = true;  ///< Only the settings panel shows it.
        bool isTasking = true;  ///< Ads run in test mode.
        static void describe(Description<GameConfig>& d);
    };

    /// All saved.
    struct SignConfig {
        bool isSign = false;   ///< The reward of `signDay` has been taken.
        std::string signDay;   ///< The last new day, as "yyyy:MM:dd".
        int signDayCount = 0;  ///< Days claimed, at most 6.
        static void describe(Description<SignConfig>& d);
    };

    struct SkinInfo {
        std::string name;
        bool isLock = false;  ///< Saved for the first four.
        int coinPay = 0;
        Asset<Skin> spriteMaritalTexture;
        int bloodStength = 0;  ///< The hero choice's three bars, from 0 to 10.
        int fitStength = 0;
        int speedStength = 0;
        static void describe(Description<SkinInfo>& d);
    };

    struct SkillInfo {
        SkillType skillType = SkillType::能量弹;
        bool isLock = false;  ///< Saved for the first five of `skillInfos`.
        int lv = 0;
        Asset<Sprite> skillSprite;
        static void describe(Description<SkillInfo>& d);
    };

    struct WeaponsPackage {
        WeaponsType weaponsType = WeaponsType::普通子弹;
        int weaponsIndex = 0;
        Ref<SceneObject> go;  ///< The pickup's template.
        Asset<Sprite> weaponsUI;
        Asset<Sprite> weaponsUIHeight;
        bool weaponsLock = false;
        std::string name_us;
        static void describe(Description<WeaponsPackage>& d);
    };

    struct PropPackage {
        PropType propType = PropType::血包;
        Ref<SceneObject> go;  ///< The pickup's template.
        Asset<Sprite> weaponsUI;
        bool weaponsLock = false;
        static void describe(Description<PropPackage>& d);
    };

    struct PlayerConfig {
        int coin = 0;               ///< Saved. Changed only through GameManager::GetCoin.
        Asset<Skin> nowUseMarital;  ///< What the main hero wears.
        List<SkinInfo> skinInfos;
        List<SkillInfo> skillInfos;  ///< One for each skill button of the city HUD.
        List<SkillInfo> skillBase;   ///< The basic attacks that a rank-up can raise.
        int maxMessionLevel = 0;     ///< Saved. The highest mission level reached.
        int playerLv = 0;
        int playerExp = 0;
        List<int> playerExpLvUp;  ///< Experience needed at each level.
        int playerCirLv = 0;      ///< The wanted level.
        int playerCirValue = 0;
        List<int> playerCirValueLvUp;  ///< Crime value needed at each wanted level.
        int defcultHP = 0;             ///< Full health.
        int HP = 0;
        Asset<Sprite> weaponsUIShow;  ///< The weapon that the Ziroru Virud reward panel presents.
        std::string weaponsUIShowText;
        List<WeaponsPackage> weaponsPackage;
        List<PropPackage> propPackages;
        static void describe(Description<PlayerConfig>& d);
    };

    struct AchievementInfo {
        std::string achievenmentInfo;
        bool isFinish = false;
        bool isGet = false;  ///< Saved for the first three.
        static void describe(Description<AchievementInfo>& d);
    };

    struct MessionLevelConfig {
        int levelID = 0;
        std::string levelShow;
        std::string levelInfoShow;
        int rewardCount = 0;
        static void describe(Description<MessionLevelConfig>& d);
    };

    struct AudioInfo {
        SoundType audioType = SoundType::None;
        Asset<Sound> audioClip;
        static void describe(Description<AudioInfo>& d);
    };

    struct AudioConfig {
        List<AudioInfo> audioInfo;
        // Never read in play.
        bool isMute = false;
        float val = 1;
        static void describe(Description<AudioConfig>& d);
    };

    struct GameObjectPoolRes {
        GameObjectPool::PoolGameType poolGameType = GameObjectPool::PoolGameType::NONE;
        Ref<SceneObject> goPool;
        static void describe(Description<GameObjectPoolRes>& d);
    };

    struct EffectInfo {
        Ref<SceneObject> effect;
        JinnegEffectType effectType = JinnegEffectType::无敌冲刺;
        static void describe(Description<EffectInfo>& d);
    };

    struct Res {
        Ref<SceneObject> ziroruVirudScene_RewardItem;
        List<Ref<SceneObject>> blood;
        // Never read in play.
        List<EffectInfo> effectInfo;
        List<Asset<Sprite>> crimeSprite;
        Ref<SceneObject> money;
        static void describe(Description<Res>& d);
    };

    /// A story mission.
    struct MessionSysetm {
        List<int> messionCode;    ///< Its steps, as indices into ManagerVars::messionCode.
        int messionComplete = 0;  ///< Steps done.
        // Never read in play.
        int id = 0;
        std::string levelInfo;
        static void describe(Description<MessionSysetm>& d);
    };

    /// One step of a story mission.
    struct MessionCode {
        std::string messionInfo;
        MessionType messionType = MessionType::击杀普通敌人;
        std::string code_Paramer;  ///< "x,y,z" for a place; for a fight, the counts of the squad's rows: "4~0~2~0".
        Vec3 place{0};             ///< What `code_Paramer` says, like the next.
        List<int> counts;
        // Never read in play.
        int messionCodeId = 0;

        bool isFight() const;
        /// Faults on a malformed `code_Paramer`.
        void readParameters();
        static void describe(Description<MessionCode>& d);
    };

    PanelConfig panelConfig;
    GameConfig gameConfig;
    SignConfig signConfig;
    PlayerConfig playerConfig;
    List<AchievementInfo> achievementInfos;
    List<MessionLevelConfig> messionLevelConfigs;
    AudioConfig audioConFig;
    List<GameObjectPoolRes> gameObjectPoolRes;
    Res res;
    List<MessionSysetm> messionSysetm;
    List<MessionCode> messionCode;
    int storyGameLV = 0;  ///< The chosen story mission or mission level.
    GameType gameType = GameType::GTA_GAME;

    /// The run's one configuration, loaded on first use.
    static ManagerVars& GetManagerVars();

    static void describe(Description<ManagerVars>& d);
};

}  // namespace BaseMonoManager

using BaseMonoManager::ManagerVars;
