#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/services.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

using SceneKeys = std::map<std::string, std::string>;

/// A scene that has been built behind the current one and is waiting to replace it.
class SceneLoad : public std::enable_shared_from_this<SceneLoad> {
public:
    static constexpr float kReady = 0.9f;  ///< Progress stops here until the switch is allowed.

    ~SceneLoad();
    float progress() const { return kReady; }
    /// The scenes change at the end of this frame.
    void allowSwitch();

private:
    friend class Scenes;
    std::string name_;
    std::vector<Ref<SceneObject>> roots_;
    bool used_ = false;
};

/// Which scene is running, and the change to another. A scene named N is the file scenes/N.yaml.
class Scenes {
public:
    /// What the sections of the next scenes are chosen by: {world: sniper}. They last for the run.
    SceneKeys keys;

    const std::string& current() const { return current_; }
    /// Counts scene changes, so that a system can tell that one has happened.
    int changes() const { return changes_; }

    /// Builds the scene without starting it. An unknown or broken scene is a Fault and changes nothing.
    std::shared_ptr<SceneLoad> prepare(const std::string& name);
    /// Changes to that scene at the end of this frame.
    void load(const std::string& name) { prepare(name)->allowSwitch(); }

    /// The frame's last step.
    void switchIfAllowed();

private:
    friend class SceneLoad;
    std::string current_;
    std::shared_ptr<SceneLoad> next_;
    int changes_ = 0;
};

inline Scenes& scenes() {
    return service<Scenes>();
}

}  // namespace engine
