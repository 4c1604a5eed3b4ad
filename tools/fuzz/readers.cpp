/*
 * Pairs sound sample inputs with the code that reads them. trials() builds the list anew at each
 * call, with a randomly drawn template in its last entry, and attempt() hands bytes to one reader
 * inside a Game of its own. A Fault there ends the attempt quietly, but exceptions of unrelated
 * types pass through to the caller, which is how a reader reports a broken promise.
 */
#include "fuzz/readers.h"

#include <fstream>

#include "engine/canvas/rich_text.h"
#include "engine/game.h"
#include "engine/platform/gif.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "game/components.h"
#include "game/core/save_string.h"
#include "game/util/csv_table.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// A run that logs nothing, and ends what it does at the first Fault.
template <class F>
void inSilentRun(F action) {
    Game game({}, registerGameComponents);
    service<Log>().sink = [](Log::Level, const std::string&) {};
    try {
        action();
    } catch (const Fault&) {
        // Refusing the input is a sound answer.
    }
}

// The lists get their sizes before reading. The first result is ignored because bad input may be
// refused, but whatever vars holds afterwards must survive being written and read again. The
// logic_error is no Fault, so inSilentRun lets it out.
void readSave(const std::string& bytes) {
    ManagerVars vars;
    vars.playerConfig.skinInfos.resize(4);
    vars.playerConfig.skillInfos.resize(5);
    vars.achievementInfos.resize(3);
    BaseMonoManager::readSaveString(bytes, vars);
    if (!BaseMonoManager::readSaveString(BaseMonoManager::writeSaveString(vars), vars)) {
        throw std::logic_error("what was read cannot be saved and read again");
    }
}

// A table that was accepted is written out and parsed once more, so its own output is tried as
// input too.
void readTable(const std::string& bytes) {
    if (const auto table = CSVTable::CreateTable("Fuzzed", bytes)) CSVTable::CreateTable("Again", table->GetContent());
}

void readTags(const std::string& bytes) {
    // Both ends count: a text of 3 letters is cut to 0, 1, 2 and 3, which leaves tags broken off
    // at every letter.
    for (int count = 0; count <= static_cast<int>(lettersOf(bytes).size()); ++count)
        lettersOf(firstLetters(bytes, count));
}

std::string withoutExtension(const fs::path& file) {
    return fs::path(file).replace_extension();
}

/// Loads any template with one of the files that it is made of replaced.
Trial contentTrial(Random& random) {
    List<std::string> templates;
    for (const auto& entry : fs::recursive_directory_iterator("content/templates")) {
        if (entry.is_regular_file()) templates.push_back(withoutExtension(entry.path().lexically_relative("content")));
    }
    // Directory iteration has no fixed order. Without sorting, the same seed could pick a
    // different template elsewhere.
    std::ranges::sort(templates);
    const std::string top = templates[random.whole(0, templates.count())];

    Trial trial;
    inSilentRun([&] {
        try {
            content().loadTemplate(top);
        } catch (const ContentError&) {
            // Some templates refer to the scene that uses them. Their files are read all the same.
        }
        List<std::string> files;
        // Loading the template first is what fills this list, and only its YAML files can be
        // redefined below.
        std::ranges::copy_if(content().filesRead(), std::back_inserter(files),
                             [](auto& f) { return f.ends_with(".yaml"); });
        const std::string file = files[random.whole(0, files.count())];
        // The reader copies the names because it runs after this function has returned, in another
        // Game. There it defines the file from the damaged bytes before loading the template, so
        // that the template is built from them.
        trial = {file + " in " + top, content().readBytes(file), [=](const std::string& bytes) {
                     content().define(withoutExtension(file), bytes);
                     content().loadTemplate(top);
                 }};
    });
    return trial;
}

}  // namespace

std::vector<Trial> trials(const fs::path& scratch, Random& random) {
    const auto readPreferences = [scratch](const std::string& bytes) {
        std::ofstream(scratch / "preferences.txt", std::ios::binary) << bytes;
        Preferences(scratch).get("archiveSign");
    };
    // The s suffix keeps the bytes after the first zero, where a plain literal turned into a
    // string would end.
    const std::string gifFrame = "!\xf9\4\0\n\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
    return {
        {"the save string", "False-True-True-True_True-2026:05:01-3_False-True-True-True-True_1500-2_True-False-False",
         readSave},
        {"the preference file", "\"archiveSign\" \"False-True_1500\"\n\"other\" \"a \\\"b\\\"\"\nend\n",
         readPreferences},
        {"a table", "id,name,level\r\n1,Ann,3\r\n2,Bo,4", readTable},
        {"colour tags", "Kill <color=red>3</color> 僵尸 <COLOR=#ffcc00>now</COLOR>", readTags},
        {"a GIF", "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\0"s + gifFrame + gifFrame + ';', decodeGif},
        contentTrial(random),
    };
}

void attempt(const Trial& trial, const std::string& bytes) {
    inSilentRun([&] { trial.read(bytes); });
}

}  // namespace fuzz
