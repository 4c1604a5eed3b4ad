#include "engine/platform/preferences.h"

#include <iomanip>
#include <sstream>

#include "engine/base/log.h"
#include "engine/game.h"
#include "engine/platform/files.h"

namespace engine {

namespace {

constexpr std::string_view kFileName = "preferences.txt";
constexpr std::string_view kPrevious = ".previous";
constexpr std::string_view kDamaged = ".damaged";
/// Follows the last entry, so that a file that was cut short is never taken for a whole one.
constexpr std::string_view kEndMark = "end";

std::string serialized(const Preferences::Values& values) {
    std::ostringstream out;
    for (const auto& [key, value] : values) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    out << kEndMark << '\n';
    return out.str();
}

std::optional<Preferences::Values> readValues(const std::filesystem::path& file) {
    std::istringstream in(readFile(file).value_or(""));
    const auto readQuoted = [&](std::string& text) { return (in >> std::ws).peek() == '"' && in >> std::quoted(text); };

    Preferences::Values values;
    for (std::string key; readQuoted(key);) {
        if (!readQuoted(values[key])) return std::nullopt;
    }
    std::string mark;
    if (!(in >> mark) || mark != kEndMark) return std::nullopt;
    return values;
}

}  // namespace

Preferences::Preferences() : Preferences(service<GameOptions>().dataFolder) {}

Preferences::Preferences(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file_ = folder / kFileName;
    load();
}

std::string Preferences::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Preferences::set(const std::string& key, const std::string& value) {
    if (!writeFailed_ && has(key) && get(key) == value) return;
    values_[key] = value;
    if (!file_.empty()) save();
}

void Preferences::load() {
    if (auto current = readValues(file_)) {
        values_ = std::move(*current);
        fileIsGood_ = true;
        return;
    }
    const auto previous = readValues(fileWith(kPrevious));
    if (previous) values_ = *previous;
    if (std::error_code unknown; std::filesystem::exists(file_, unknown)) {
        logWarning("{} is damaged or unreadable; {}. The next save keeps it as {}.", file_.string(),
                   previous ? "going on from the save before it" : "starting afresh",
                   fileWith(kDamaged).filename().string());
    }
}

void Preferences::save() {
    const std::error_code error = replaceFile(file_, serialized(values_), fileWith(fileIsGood_ ? kPrevious : kDamaged));
    if (error && !writeFailed_) {
        logError("Progress could not be saved to {}: {}. The last save is unharmed.", file_.string(), error.message());
    }
    writeFailed_ = static_cast<bool>(error);
    if (!error) fileIsGood_ = true;
}

std::filesystem::path Preferences::fileWith(std::string_view suffix) const {
    return std::filesystem::path(file_) += suffix;
}

}  // namespace engine
