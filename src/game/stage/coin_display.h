#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

/// Keeps a label at the player's coin balance, on a panel that has no such field of its own.
class CoinDisplay : public Component {
public:
    Ref<Label> label;

    static void describe(Description<CoinDisplay>& d);

private:
    void onFrame() override;
};
