#pragma once

#include "game/prelude.h"

/// In the siege, holds the wanted level at its top and enlarges the top row of the spawner on its object.
class ForEverCtrl : public Component {
private:
    void onFirstRun() override;
    void onFrame() override;
};

/// In the siege, clears the streets: hides its children "Traffic_NPC" and "Traffic_Car".
class AiBornCenter : public Component {
private:
    void onFirstRun() override;
};
