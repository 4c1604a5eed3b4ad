#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

/// A line at the top of the screen that tells the player that progress is no longer being saved, and later that it is
/// saved again.
class SaveNotice : public Component {
public:
    std::string notSaved;    ///< Shown when saving begins to fail.
    std::string savedAgain;  ///< Shown when a save works again.
    float showTime = 6;      ///< Real seconds that a line stays.
    Ref<Label> line;

    /// Tells the player when saving has begun to fail, or to work again, since the last call. The notice is made when
    /// it first has something to say.
    static void follow(bool saving);

    static void describe(Description<SaveNotice>& d);

private:
    void show(bool saving);
    Routine hideLater();

    bool toldSaving = true;  ///< What the player was told last.
};
