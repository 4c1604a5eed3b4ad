#pragma once

#include "game/prelude.h"

/// Ends an effect or a notice by itself, a while after each time it is shown.
class Lifespan : public Component {
public:
    enum class Ending { Remove, Hide };

    float seconds = 2;
    Ending then = Ending::Remove;
    Ref<SceneObject> subject;  ///< What ends, if not its own object.
    bool realTime = false;     ///< Counts on while the game is paused.

    static void describe(Description<Lifespan>& d);

private:
    void onEnable() override;
    void onDisable() override;
    Routine runOut();
};
