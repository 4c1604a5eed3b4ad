/*
 * Gives each test its own run of the game on a temporary data folder and steps it by hand, frame
 * by frame. A run starts with the fixture and ends with it, or in between through restart, which
 * keeps the folder so that saved data can be read back. Ending a run turns the faults left in its
 * log into test failures.
 */
#include "support/game_test.h"

#include <cstdlib>

#include "engine/content/scenes.h"
#include "engine/scene/world.h"
#include "game/components.h"

GameTest::GameTest() {
    // mkdtemp writes the unique name over the six X in place, so the string must be writable.
    std::string folder = std::filesystem::temp_directory_path() / "korvane-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    options.dataFolder = scratch_ = folder;
    startRun();
}

GameTest::~GameTest() {
    // The run ends first, because the game may still use its folder while it quits.
    endRun();
    std::filesystem::remove_all(scratch_);
}

void GameTest::startRun() {
    game = std::make_unique<Game>(options, registerGameComponents);
    // Messages pile up over restarts, so logged counts those of earlier runs of the same test too.
    service<Log>().sink = [this](Log::Level, const std::string& text) { messages_.push_back(text); };
}

void GameTest::endRun() {
    if (!game) return;
    game->quit();
    // Read after quit, so faults from quitting count, and before reset, while the game still
    // exists.
    for (const std::string& fault : takeFaults()) ADD_FAILURE() << "fault: " << fault;
    game.reset();
}

void GameTest::restart() {
    endRun();
    startRun();
}

void GameTest::stage(const std::string& objects) {
    // A flow list must be indented deeper than its key in YAML, hence the added space; a block
    // list may start in the same column.
    content().define("scenes/Stage", "objects:\n" + (trimmed(objects).starts_with('[') ? " " + objects : objects));
    game->open("Stage");
}

void GameTest::frames(int count) {
    for (int i = 0; i < count; ++i) game->frame();
}

bool GameTest::runUntil(const std::function<bool()>& condition, float limit) {
    // Sixty frames make a second, so a limit of 2 allows 120. A condition that already holds runs
    // none.
    for (int left = roundToInt(limit * 60); left > 0 && !condition(); --left) game->frame();
    return condition();
}

SceneObject& GameTest::named(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& [serial, root] : service<World>().roots()) {
        const Ref<SceneObject> found = root->name() == name ? root : root->findDescendant(name);
        // Only the first part of a path is searched for at any depth: "furnace/Model" finds
        // furnace anywhere, then goes down to its child Model.
        if (found) return slash == std::string_view::npos ? *found : found->child(path.substr(slash + 1));
    }
    fault(fmt::format("the scene has no \"{}\"", path));
}

std::vector<std::string> GameTest::takeFaults() {
    Log& log = service<Log>();
    std::vector<std::string> faults(log.faults().begin(), log.faults().end());
    log.forgetFaults();
    return faults;
}

int GameTest::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(messages_, [&](auto& message) { return message.find(text) != message.npos; }));
}
