#pragma once

#include "engine/scene/event.h"
#include "game/prelude.h"

/// Pages of which one shows at a time. It opens on the first each time it is enabled.
class TabRow : public Component {
public:
    struct Tab {
        List<Ref<SceneObject>> shows;  ///< Hidden while another tab is open.
        Event<> onOpen;

        static void describe(Description<Tab>& d);
    };

    List<Tab> tabs;

    void Open(int index);

    static void describe(Description<TabRow>& d);

private:
    void onEnable() override { Open(0); }
};
