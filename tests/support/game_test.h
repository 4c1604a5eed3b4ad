#pragma once

#include <gtest/gtest.h>

#include "engine/content/registry.h"
#include "engine/game.h"
#include "engine/scene/scene.h"
#include "game/prelude.h"

/// A fresh run with the shipped content, an empty scene and an empty data folder. A test that leaves a fault in the
/// log fails.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Replaces the scene by the objects of a YAML list. They are created; their first runs come with the next frame.
    void stage(const std::string& objects);
    void frames(int count = 1);
    void seconds(float time) { frames(roundToInt(time * 60)); }
    /// Runs frames until the condition holds; false if it still does not after `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, float limit);
    /// Quits, and starts another run on the same data folder.
    void restart();

    /// The object of that name or path, active or not.
    static SceneObject& named(std::string_view path);
    /// The first T in the scene, active or not.
    template <class T>
    static T& the() {
        return *findInScene<T>(SceneObject::Search::All);
    }
    /// Lets `stage` use components that a test defines.
    template <class... T>
    static void define() {
        service<Registry>().add<T...>();
    }

    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> takeFaults();
    /// How many warnings and errors contained that text.
    int logged(std::string_view text) const;

    GameOptions options;
    std::unique_ptr<Game> game;

private:
    void startRun();
    void endRun();

    std::filesystem::path scratch_;
    std::vector<std::string> messages_;
};
