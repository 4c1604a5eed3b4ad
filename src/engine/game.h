#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/services.h"
#include "engine/math/vector.h"
#include "engine/platform/date.h"
#include "engine/scene/ref.h"

namespace engine {

class Registry;

/// How a run is set up. Also a service, for the systems that it concerns.
struct GameOptions {
    enum class Ads { All, Rewarded, None };

    std::filesystem::path contentFolder = "content";
    std::filesystem::path dataFolder;  ///< Where preferences and analytics are kept.
    glm::ivec2 windowSize{1280, 720};
    std::uint64_t seed = 1;
    Ads ads = Ads::Rewarded;   ///< Which kinds of ad load.
    std::optional<Date> date;  ///< Stands in for the calendar.
    bool mute = false;         ///< No sound device is opened.
    bool verbose = false;
};

/// One run of the game, from the first scene to the quit. It needs no window, GPU or sound device: whoever owns it
/// feeds it input, calls `frame` sixty times a second, and draws it if they wish. One exists at a time.
class Game {
public:
    /// `registerComponents` adds the game's component types to the engine's own.
    Game(const GameOptions& options, void (*registerComponents)(Registry&));
    ~Game();

    /// Starts a scene now. Broken content is a ContentError.
    void open(const std::string& scene);
    /// Throws the error of a scene load that the game gave up on (Scenes::giveUp), once the frame is done.
    void frame();
    /// The player's attention left the application, or came back.
    void setPaused(bool paused);
    /// Tells every component, and ends the scene. The destructor does it if nobody has.
    void quit();

private:
    void stepPhysics();

    Slots slots_;
    Services services_;
    double physicsDebt_ = 0;  ///< Scaled seconds that physics has yet to simulate.
    bool hasQuit_ = false;
};

}  // namespace engine
