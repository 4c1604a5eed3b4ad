#include "playtest/run.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/platform/links.h"
#include "engine/render/display.h"
#include "engine/scene/clock.h"
#include "playtest/rigging.h"

namespace playtest {
namespace {

constexpr const char* kBootScene = "Boot";

/// Keeps a script from opening browser windows on the developer's desktop.
class NoBrowser : public Browser {
    void visit(const std::string&) override {}
};

std::filesystem::path makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "korvane-playtest-XXXXXX";
    if (!mkdtemp(path.data())) fault("cannot make a temporary folder like " + path);
    return path;
}

}  // namespace

Run::Run(Setup setup) : setup_(std::move(setup)) {
    if (setup_.game.dataFolder.empty()) setup_.game.dataFolder = temporaryFolder_ = makeTemporaryFolder();
}

Run::~Run() {
    display_.reset();
    game_.reset();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Run::start() {
    game_ = std::make_unique<Game>(setup_.game, setup_.registerComponents);
    Services::current().provide<Browser>(std::make_shared<NoBrowser>());
    scenes().keys = setup_.keys;
    // What lasts for the whole run (the loader, the sound, the ads) comes from the boot scene, and a later scene
    // change needs it, so a run that starts elsewhere passes through that scene first, as if it had loaded the next.
    if (setup_.scene != kBootScene) game_->open(kBootScene);
    game_->open(setup_.scene);
    if (setup_.scene != kBootScene) setField("KorvaneLoadScene:CanvasGroup.opacity", "0");
    requireNoFault();
}

void Run::quit() {
    game_->quit();
    requireNoFault();
    display_.reset();
    game_.reset();
}

void Run::restart(std::optional<Date> date) {
    quit();
    if (date) setup_.game.date = date;
    start();
}

void Run::frame() {
    advance();
    if (setup_.drawEvery > 0 && framesRun_ % setup_.drawEvery == 0) display().draw();
    requireNoFault();
}

void Run::drawnFrame() {
    display().draw([this] { advance(); });
    requireNoFault();
}

void Run::advance() {
    ++framesRun_;
    game_->frame();
}

void Run::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Run::suspend() {
    game_->setPaused(true);
    game_->setPaused(false);
}

Display& Run::display() {
    if (!display_) display_ = std::make_unique<Display>();
    return *display_;
}

void Run::requireNoFault() const {
    const std::set<std::string>& faults = service<Log>().faults();
    if (!faults.empty()) fault("the game logged a fault: " + *faults.begin());
}

int framesIn(float seconds) {
    return roundToInt(seconds / kStep);
}

}  // namespace playtest
