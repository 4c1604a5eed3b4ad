/*
 * Opens the game's scenes with each world and hero, loads what code asks for by name, and then
 * fails for every content file that was never read. A new file must therefore be reached by one of
 * these steps.
 */
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "game/util/table_manager.h"
#include "support/game_test.h"

namespace {

using ShippedContent = GameTest;

TEST_F(ShippedContent, EverySceneLoadsAndEveryFileIsUsed) {
    const std::pair<const char*, const char*> choices[] = {
        {"world", "sniper"}, {"world", "survival"}, {"world", "virud"},  {"world", "city"},
        {"hero", "brute"},   {"hero", "flyer"},     {"hero", "swinger"},
    };
    game->open("Boot");
    frames();
    game->open("ManueScene");
    for (const auto& [key, value] : choices) {
        // Keys keep their values from turn to turn, so the three heroes are all loaded in the
        // city, the last world chosen.
        scenes().keys[key] = value;
        game->open("GameScene");
        frames();
    }
    // The code asks for these by name when it first needs them.
    for (const char* path :
         {"PreFabs/LineZhuSi_0", "templates/ad_card", "templates/panels/load_fault", "templates/panels/save_notice"})
        content().loadTemplate(path);
    // So does the table store, which no scene holds.
    createObject("Tables").add<Modularity::DataManager>();

    for (const auto& entry : std::filesystem::recursive_directory_iterator(content().folder())) {
        // Names are taken relative to the content folder, the form in which filesRead lists them.
        // Directories are passed over.
        const std::string file = entry.path().lexically_relative(content().folder());
        EXPECT_TRUE(entry.is_directory() || content().filesRead().contains(file)) << file << " is not used";
    }
}

}  // namespace
