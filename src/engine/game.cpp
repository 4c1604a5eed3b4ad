/*
 * Sets up the services of a run and drives it frame by frame. The constructor provides the
 * services and registers the component types; after that open brings in a scene, and each call of
 * frame takes every system through one fixed order. Physics runs inside the frame in steps of
 * constant length, paid for from a store of elapsed time. Quitting happens once, whether it is
 * asked for or left to the destructor.
 */
#include "engine/game.h"

#include "engine/animation/animator.h"
#include "engine/animation/components.h"
#include "engine/audio/components.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/components.h"
#include "engine/camera/visibility.h"
#include "engine/canvas/components.h"
#include "engine/canvas/interaction.h"
#include "engine/content/registry.h"
#include "engine/content/scenes.h"
#include "engine/navigation/components.h"
#include "engine/navigation/crowd.h"
#include "engine/particles/components.h"
#include "engine/particles/particles.h"
#include "engine/physics/components.h"
#include "engine/physics/dynamics.h"
#include "engine/platform/input.h"
#include "engine/platform/local_ads.h"
#include "engine/platform/screen.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

void registerEngineComponents(Registry& registry) {
    registerAnimationComponents(registry);
    registerAudioComponents(registry);
    registerCameraComponents(registry);
    registerNavigationComponents(registry);
    registerRenderComponents(registry);
    registerParticleComponents(registry);
    registerPhysicsComponents(registry);
    registerCanvasComponents(registry);
}

// Goes through guarded for each component separately, as a call into game code.
template <class F>
void tellEveryComponent(F call) {
    for (Component* component : componentsInScene()) guarded(*component, [&] { call(*component); });
}

// Apart from the frame proper, this also runs under an ad: the ad source must still be updated
// while everything else stands still.
void takeOutsideEvents() {
    input().beginFrame();
    service<Interaction>().update();
    service<AdSource>().update();
}

}  // namespace

Game::Game(const GameOptions& options, void (*registerComponents)(Registry&)) {
    services_.provide(std::make_shared<GameOptions>(options));
    service<Log>().verbose = options.verbose;
    services_.provide(std::make_shared<Random>(options.seed));
    services_.provide(std::make_shared<Content>(options.contentFolder));
    services_.provide<AdSource>(std::make_shared<LocalAds>());
    service<Screen>().setWindowSize(options.windowSize);

    registerEngineComponents(service<Registry>());
    registerComponents(service<Registry>());
}

Game::~Game() {
    // Runs before the members are destroyed, so components can still reach the services in onQuit.
    quit();
}

void Game::open(const std::string& scene) {
    scenes().load(scene);
    // Without this the switch would wait until the end of the next frame.
    scenes().switchIfAllowed();
}

void Game::frame() {
    // Under an ad the game stands still, clock and all, whatever it does with the time scale meanwhile.
    if (service<AdSource>().isShowing()) return takeOutsideEvents();

    World& world = service<World>();
    Scheduler& scheduler = service<Scheduler>();
    // Must come before anything that reads the frame's delta, stepPhysics included.
    service<Clock>().advance();

    world.runFirstRuns();
    takeOutsideEvents();
    stepPhysics();
    world.runPhase(Component::Call::Frame);
    scheduler.run(Scheduler::Moment::Frame);
    service<Tweens>().advance();
    service<Crowd>().advance();
    advanceAnimators();
    advanceParticles();
    world.runPhase(Component::Call::LateFrame);
    CameraRig::followAll();
    service<Visibility>().report();
    world.runPhase(Component::Call::InterfacePass);
    scheduler.run(Scheduler::Moment::FrameEnd);
    // Removals and the scene switch come last, when no phase is running over the components any
    // more.
    world.finishRemovals();
    scenes().switchIfAllowed();
}

void Game::stepPhysics() {
    Clock& clock = service<Clock>();
    // During the steps the clock shows the step length, so component code gets the right delta
    // there; the frame's own is put back afterwards.
    const float frameDelta = std::exchange(clock.delta, kStep);
    // With half a step owed, a frame of 0.7 steps makes 1.2: one step runs and 0.2 stays for the
    // next frame. The tolerance lets a debt that rounding left just short of a step still count,
    // so the remainder may fall slightly below 0.
    for (physicsDebt_ += frameDelta; physicsDebt_ + Clock::kTolerance >= kStep; physicsDebt_ -= kStep) {
        service<World>().runPhase(Component::Call::PhysicsStep);
        service<Dynamics>().step();
    }
    clock.delta = frameDelta;
}

// Only passes the news on; it stores nothing, and frame runs as before if it is called.
void Game::setPaused(bool paused) {
    tellEveryComponent([&](Component& component) { component.onPause(paused); });
}

void Game::quit() {
    // The flag is set before anyone is told, so a quit called from within onQuit returns at once.
    if (std::exchange(hasQuit_, true)) return;
    tellEveryComponent([](Component& component) { component.onQuit(); });
    service<World>().endScene(World::Ending::Quit);
}

}  // namespace engine
