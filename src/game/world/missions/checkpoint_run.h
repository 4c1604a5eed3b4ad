#pragma once

// A run has the children "MessionStart", "TimeLine" with the intro camera below it, and "MessionEndGroup" with the
// checkpoints in order, of which only the first is shown.

#include "game/prelude.h"

/// Keeps a copy of each checkpoint run in the city, and puts a fresh one back a while after it has been completed.
class MoveTartMession : public Component {
public:
    List<Ref<SceneObject>> mession;  ///< The runs' templates, each at its place.

    Routine InitNextMession(int index, float invokeTime);
    void InitMessin(int index);

    static void describe(Description<MoveTartMession>& d);

private:
    void onFirstRun() override;
};

/// Starts its run when the hero touches it, with the game paused for the intro.
class MessionStartItem : public Component {
public:
    void ShowMessionStart();

    static void describe(Description<MessionStartItem>& d);

private:
    void onTriggerEnter(Collider& other) override;
};

/// A checkpoint: it gives way to the next, or completes the run.
class MessionEndItem : public Component {
public:
    int index = 0;  ///< On the last checkpoint: which run it belongs to.

    static void describe(Description<MessionEndItem>& d);

private:
    void onTriggerEnter(Collider& other) override;
    void onInterfacePass() override;
    Ref<SceneObject> nextCheckpoint() const;
};

/// The intro's camera, which turns from the player's view to the first checkpoint.
class MessionCamerra : public Component {
private:
    void onCreate() override;
};
