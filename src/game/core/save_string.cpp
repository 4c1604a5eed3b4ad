/*
 * Turns the saved part of ManagerVars into one line of text and back. Groups are joined by '_' and
 * the fields within a group by '-'. Writing, reading and checking all walk the same field list, so
 * their order cannot drift apart.
 */
#include "game/core/save_string.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace BaseMonoManager {
namespace {

// These counts are part of the format: changing one shifts the later fields of its group in
// existing saves, and fitsSaveString must still hold for the configuration.
constexpr int kSavedSkins = 4;
constexpr int kSavedSkills = 5;
constexpr int kSavedAchievements = 3;

/// The layout, for writing and reading alike: calls `visit(group, value)` for every saved field in order.
template <class Vars, class Visit>
void forEachSavedField(Vars& vars, Visit visit) {
    for (int i = 0; i < kSavedSkins; ++i) visit(0, vars.playerConfig.skinInfos[i].isLock);
    visit(1, vars.signConfig.isSign);
    visit(1, vars.signConfig.signDay);
    visit(1, vars.signConfig.signDayCount);
    for (int i = 0; i < kSavedSkills; ++i) visit(2, vars.playerConfig.skillInfos[i].isLock);
    visit(3, vars.playerConfig.coin);
    visit(3, vars.playerConfig.maxMessionLevel);
    for (int i = 0; i < kSavedAchievements; ++i) visit(4, vars.achievementInfos[i].isGet);
}

std::string written(bool flag) {
    return flag ? "True" : "False";
}
std::string written(int number) {
    return std::to_string(number);
}
// Text goes in unescaped, so it must hold neither '-' nor '_'. The colons in signDay keep to this.
std::string written(const std::string& text) {
    return text;
}

template <class T>
std::optional<T> parsed(const std::string& text) {
    // The field's type picks the parser. Text is taken as it stands and cannot fail.
    if constexpr (std::is_same_v<T, bool>) {
        return parseBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return parseInt(text);
    } else {
        return text;
    }
}

/// Parses the fields in order and hands each to `apply(field, value)`. At the first that is missing or does not parse
/// it stops, and returns false.
template <class Vars, class Apply>
bool readFields(std::string_view text, Vars& vars, Apply apply) {
    List<List<std::string>> unread;
    for (const std::string& group : split(text, '_')) unread.push_back(split(group, '-'));

    bool sound = true;
    forEachSavedField(vars, [&]<class Field>(int group, Field& value) {
        using T = std::remove_const_t<Field>;
        const bool present = sound && group < unread.count() && !unread[group].empty();
        const std::optional<T> field = present ? parsed<T>(unread[group].front()) : std::nullopt;
        // Once false, this stays false, because present depends on it. Fields after a bad one are
        // therefore skipped even if they would parse.
        sound = field.has_value();
        if (!sound) return;
        apply(value, *field);
        // Dropping the used piece leaves the group's next field at the front. Pieces left over at
        // the end are ignored.
        unread[group].removeAt(0);
    });
    return sound;
}

}  // namespace

bool fitsSaveString(const ManagerVars& vars) {
    return vars.playerConfig.skinInfos.count() >= kSavedSkins && vars.playerConfig.skillInfos.count() >= kSavedSkills &&
           vars.achievementInfos.count() >= kSavedAchievements;
}

std::string writeSaveString(const ManagerVars& vars) {
    // One slot for each group number, 0 to 4, that forEachSavedField passes.
    std::array<std::vector<std::string>, 5> groups;
    forEachSavedField(vars, [&](int group, const auto& value) { groups[group].push_back(written(value)); });
    const auto joined = [&](int group) { return fmt::join(groups[group], "-"); };
    return fmt::format("{0}_{1}_{2}_{3}_{4}", joined(0), joined(1), joined(2), joined(3), joined(4));
}

// Fields are assigned as they are read, so after a false result those before the bad one hold
// saved values and the rest keep what they had.
bool readSaveString(std::string_view text, ManagerVars& vars) {
    return readFields(text, vars, [](auto& field, auto value) { field = std::move(value); });
}

bool isWholeSaveString(std::string_view text, const ManagerVars& vars) {
    // Nothing is stored; vars only supplies the field types and the layout, so a save can be
    // tested before it is adopted.
    return readFields(text, vars, [](const auto&, const auto&) {});
}

}  // namespace BaseMonoManager
