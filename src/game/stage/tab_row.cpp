/*
 * Opens a tab by showing or hiding the parts of all the tabs, then raises that tab's event.
 */
#include "game/stage/tab_row.h"

#include "engine/scene/scene.h"

void TabRow::Tab::describe(Description<Tab>& d) {
    SETTINGS(d, shows, onOpen);
}

void TabRow::describe(Description<TabRow>& d) {
    SETTINGS(d, tabs);
    OPERATIONS(d, Open);
}

void TabRow::Open(int index) {
    const Tab& open = tabs[index];
    for (const Tab& tab : tabs) {
        // The test is on the open tab's list, so a part that it shares with other tabs stays
        // shown.
        for (const Ref<SceneObject>& part : tab.shows) part->setShown(open.shows.contains(part));
    }
    open.onOpen();
}
