/*
 * Turns each call into one JSON object and appends it as a line to the statistics file. The public
 * calls build only their own members; `record` adds the time and type, makes room, and opens and
 * closes the file for every line. The first failed write empties the path, which turns later calls
 * into no-ops.
 */
#include "engine/platform/analytics.h"

#include <ctime>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/game.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string jsonText(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
    }
    return json + '"';
}

std::string jsonObject(const Analytics::Details& details) {
    std::string members;
    for (const auto& [key, value] : details) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", jsonText(key), jsonText(value));
    }
    return '{' + members + '}';
}

// Counts the line about to be added: with 524200 bytes on disk, 88 more still fit, and 89 move the
// file aside first.
void makeRoom(const fs::path& file, std::size_t bytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        fs::create_directories(file.parent_path(), error);
    } else if (size + bytes > Analytics::kFileLimit) {
        fs::rename(file, fs::path(file) += ".previous", error);
        // Without the rename, the old records are given up so that the limit holds.
        if (error) fs::resize_file(file, 0, error);
    }
}

}  // namespace

Analytics::Analytics() {
    const fs::path& folder = service<GameOptions>().dataFolder;
    if (!folder.empty()) file_ = folder / "analytics.jsonl";
}

void Analytics::start(const std::string& applicationId, const std::string& channel) {
    record("start", fmt::format(R"("application":{},"channel":{})", jsonText(applicationId), jsonText(channel)));
}

void Analytics::beginPage(const std::string& page) {
    record("page_begin", R"("page":)" + jsonText(page));
}

void Analytics::endPage(const std::string& page) {
    record("page_end", R"("page":)" + jsonText(page));
}

void Analytics::event(const std::string& id, float value, const Details& details) {
    record("event",
           fmt::format(R"("id":{},"value":{},"details":{})", jsonText(id), floatText(value), jsonObject(details)));
}

// `members` must not be empty, since a comma precedes it, and `type` goes in unescaped.
void Analytics::record(std::string_view type, const std::string& members) {
    if (file_.empty()) return;
    const std::string line = fmt::format(R"({{"time":{},"type":"{}",{}}})", std::time(nullptr), type, members) + '\n';
    makeRoom(file_, line.size());
    if (std::ofstream(file_, std::ios::app) << line << std::flush) return;
    logWarning("{} cannot be written; play statistics are off for this run.", file_.string());
    file_.clear();
}

}  // namespace engine
