#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "engine/base/services.h"

namespace engine {

using SceneKeys = std::map<std::string, std::string>;

/// A scene that is being built behind the current one, a step at a time.
class SceneLoad : public std::enable_shared_from_this<SceneLoad> {
public:
    static constexpr float kReady = 0.9f;  ///< Progress stops here until the switch is allowed.

    SceneLoad(std::string name, SceneKeys chosenKeys);
    ~SceneLoad();

    float progress() const { return progress_; }
    /// Does the next step. An unknown or broken scene is a Fault, and changes nothing.
    void advance();
    /// Does the steps that are left. The scenes change at the end of this frame.
    void allowSwitch();

private:
    friend class Scenes;
    struct Work;

    std::string name_;
    SceneKeys chosenKeys_;
    std::unique_ptr<Work> work_;
    float progress_ = 0;
};

/// Which scene is running, and the change to another. A scene named N is the file scenes/N.yaml.
class Scenes {
public:
    /// What the sections of the next scenes are chosen by: {world: sniper}. They last for the run.
    SceneKeys keys;

    const std::string& current() const { return current_; }
    /// Counts scene changes, so that a system can tell that one has happened.
    int changes() const { return changes_; }

    std::shared_ptr<SceneLoad> beginLoad(const std::string& name) { return std::make_shared<SceneLoad>(name, keys); }
    /// Changes to that scene at the end of this frame.
    void load(const std::string& name) { beginLoad(name)->allowSwitch(); }

    /// Ends the run, which cannot go on without what failed with `error`, such as a scene: the frame's last step
    /// throws it, so that whoever runs the game stops as for a broken first scene. The first reason is the one told.
    void giveUp(std::exception_ptr error) {
        if (!givenUp_) givenUp_ = std::move(error);
    }

    /// The frame's last step.
    void switchIfAllowed();

private:
    friend class SceneLoad;
    std::string current_;
    std::shared_ptr<SceneLoad> next_;
    std::exception_ptr givenUp_;
    int changes_ = 0;
};

inline Scenes& scenes() {
    return service<Scenes>();
}

}  // namespace engine
