/*
 * Lists the trial components' fields for the engine, and keeps one flag in step with whether its
 * object is seen, logging each change.
 */
#include "game/util/trial_components.h"

#include "engine/canvas/sprite.h"
#include "engine/scene/scene.h"

void TaskTask::Task::describe(Description<Task>& d) {
    STATE(d, isBeLook);
}

void TaskTask::Task::onSeen() {
    isBeLook = true;
    logDebug("被看见了");
}

void TaskTask::Task::onUnseen() {
    isBeLook = false;
    logDebug("没被看见");
}

void TestList::describe(Description<TestList>& d) {
    SETTINGS(d, m_colors);
}

void Character::describe(Description<Character>& d) {
    SETTINGS(d, icon, name);
}

void CharacterTest::describe(Description<CharacterTest>& d) {
    SETTINGS(d, characters);
}
