#pragma once

// Small components for trying out the engine. Play uses none of them.

#include "engine/content/asset.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}

namespace TaskTask {

/// Prints when a camera catches sight of its object, and when the last one loses it.
class Task : public Component {
public:
    bool isBeLook = false;

    static void describe(Description<Task>& d);

private:
    void onSeen() override;
    void onUnseen() override;
};

}  // namespace TaskTask

/// Holds a list of plain values.
class TestList : public Component {
public:
    List<Color> m_colors;

    static void describe(Description<TestList>& d);
};

/// A name with a portrait.
struct Character {
    Asset<Sprite> icon;
    std::string name;

    static void describe(Description<::Character>& d);
};

/// Holds a list of records.
class CharacterTest : public Component {
public:
    List<::Character> characters;

    static void describe(Description<CharacterTest>& d);
};

/// Holds nothing and does nothing.
class GameObjectIns : public Component {};
