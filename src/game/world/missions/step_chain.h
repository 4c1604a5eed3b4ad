#pragma once

#include "engine/scene/event.h"
#include "engine/tween/handle.h"
#include "game/prelude.h"

namespace engine {
class Joystick;
}
namespace BaseMonoManager {
class SecoundUi;
}
namespace Modularity {
class BornEnemyGroup;
}

/// The mission mode's seven steps: two stick lessons, two squads, the mech, another squad, and an end. By itself it
/// plays them in a row, moved on by `NextMession`; each level of levels.h takes the ones that it needs.
class FreeModeGameMession : public Component {
public:
    /// What the three objects mean depends on the step:
    ///
    ///     a stick lesson   01 lights up when the stick answers; 03 is the moving hint
    ///     a squad          01 holds "Mession_02Enemy/Road"; 02 is the place for it
    ///     the mech         01 is the mech; 02 its wreck
    struct MessionFreeModeConfig {
        std::string finishInfo;  ///< The step's text.
        Ref<SceneObject> specialGo_01;
        Ref<SceneObject> specialGo_02;
        Ref<SceneObject> specialGo_03;
        Event<std::string> onStart;  ///< With `finishInfo`: for what else the step needs on the stage.
        // Never read in play.
        int finishCount = 0;
        int finishDemand = 0;
        int giftCoin = 0;
        static void describe(Description<MessionFreeModeConfig>& d);
    };

    List<MessionFreeModeConfig> messionFreeModeConfig;
    Ref<SceneObject> messionBord;  ///< Shown when a step or the level is done.
    Ref<BaseMonoManager::SecoundUi> secoundUi;
    Ref<Joystick> _messionJoyStick01;  ///< The stick that the lessons teach.
    int messionIndex = 0;

    virtual void NextMession();
    /// The lessons' listeners to the stick.
    void MessionBegin_01(Vec2 v);
    void MessionBegin_02(Vec2 v);

    static void describe(Description<FreeModeGameMession>& d);

protected:
    enum Step { kPushUp, kPushDown, kFirstSquad, kSecondSquad, kMech, kThirdSquad, kEnd };

    static constexpr float kLessonSeconds = 0.5f;  ///< For how long the stick must be pushed.

    virtual bool isCurrentLevel() const { return true; }
    virtual void startFirstStep();
    void onFrame() override;

    void MessionStart_01();
    void MessionStart_02();
    void MessionStart_03();
    void MessionStart_04() { sendJeeps(kSecondSquad); }
    void MessionStart_05();
    void MessionStart_06() { sendJeeps(kThirdSquad); }
    void MessionStart_07() { announce(kEnd); }

    const MessionFreeModeConfig& entry(int step) const { return messionFreeModeConfig[step]; }
    void announce(int step) const { announce(step, entry(step).finishInfo); }
    void announce(int step, const std::string& text) const;
    /// Places the step's squad anew, with two jeeps and that many soldiers.
    void sendSquad(int step, const SceneObject& place, int soldiers) const;

    /// Counts the first seconds of a step, in which its enemies are still on their way; true after them.
    static bool hasSettled(float& timer);
    bool isSquadBeaten(int step, float& timer) const;
    /// True once the beaten mech has burnt for a while and given way to its wreck.
    bool isMechBeaten();

    float _flyTime_01 = 0;  ///< Seconds of pushing up.
    float _flyTime_02 = 0;  ///< Seconds of pushing down, counted below 0.
    float _startTime_03 = 0;

private:
    void onFirstRun() override;
    void startLesson(int step, float hintHeight, void (FreeModeGameMession::*listener)(Vec2));
    void answerLesson(int step) const;
    void sendJeeps(int step) const;
    bool isStepDone();
    Modularity::BornEnemyGroup& squadOf(int step) const;

    Tween _messionTween01;  ///< Moves the hint.
    float _startTime_04 = 0;
    float _startTime_05 = 0;
    float _startTime_06 = 0;
    float _startTime_07 = 0;
};

/// Hides its object outside the mission mode.
class FreeModeConfig : public Component {
private:
    void onFirstRun() override;
};
