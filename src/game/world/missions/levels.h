#pragma once

#include "game/world/missions/step_chain.h"

/// One of the first four mission levels: it plays when `storyGameLV` names it, and leads on to the next.
class MissionLevel : public FreeModeGameMession {
protected:
    explicit MissionLevel(int number) : number_(number) {}
    void complete() const;

private:
    bool isCurrentLevel() const override;

    int number_;
};

/// The tutorial: push the stick up, push it down, then stand at entry 2's first object with its third, a squad, beaten.
class FreeModeGameMession_01 : public MissionLevel {
public:
    FreeModeGameMession_01() : MissionLevel(0) {}
    void NextMession() override;
    static void describe(Description<FreeModeGameMession_01>& d);

private:
    static constexpr int kTarget = 2;

    void startFirstStep() override { MessionStart_01(); }
    void onFrame() override;
    void MessionStart_03_2();
    void judgePushUp();
    void judgePushDown();
    void judgeTarget();
    void praise(int step) const;
};

/// Beat one squad.
class FreeModeGameMession_02 : public MissionLevel {
public:
    FreeModeGameMession_02() : MissionLevel(1) {}
    static void describe(Description<FreeModeGameMession_02>& d);

private:
    void startFirstStep() override { MessionStart_03(); }
    void onFrame() override;
};

/// Wear entry 0's first object down to its last child. The second is what gets the marker.
class FreeModeGameMession_03 : public MissionLevel {
public:
    FreeModeGameMession_03() : MissionLevel(2) {}
    static void describe(Description<FreeModeGameMession_03>& d);

private:
    void startFirstStep() override { MessionStart_04(); }
    void onFrame() override;
    void MessionStart_04();
};

/// Wreck the hostile mech.
class FreeModeGameMession_04 : public MissionLevel {
public:
    FreeModeGameMession_04() : MissionLevel(3) {}
    static void describe(Description<FreeModeGameMession_04>& d);

private:
    void startFirstStep() override { MessionStart_05(); }
    void onFrame() override;
};

/// The open fight, which is the fifth level and every later one. It takes place at one of its children
/// "FreeModeMession_03Pos" to "FreeModeMession_06Pos".
class FreeModeGameMession_05 : public FreeModeGameMession {
public:
    static void describe(Description<FreeModeGameMession_05>& d);

private:
    bool isCurrentLevel() const override;
    void startFirstStep() override { MessionStart_0X(); }
    void onFrame() override;
    void MessionStart_0X();

    float _startTime_0X = 0;
    bool won_ = false;
};
