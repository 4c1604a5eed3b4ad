#include "engine/platform/preferences.h"

#include <condition_variable>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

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

/// Replaces the file, on the caller's thread or on a thread of its own that starts with the first write given to it.
/// One write runs at a time, and one that has yet to begin gives way to a newer one.
class Preferences::Writer {
public:
    /// Only a good file may become the previous one.
    Writer(std::filesystem::path file, bool fileIsGood) : file_(std::move(file)), fileIsGood_(fileIsGood) {}

    /// Writes what it was last given before it ends.
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void writeSoon(std::string bytes) {
        {
            const std::lock_guard lock(mutex_);
            next_ = std::move(bytes);
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
        changed_.notify_one();
    }

    /// Of the thread's writes since the last call: a failure if there was one, and otherwise success. With `waits`, it
    /// first lets the thread finish.
    std::optional<std::error_code> takeOutcome(bool waits) {
        std::unique_lock lock(mutex_);
        if (waits) idle_.wait(lock, [this] { return !next_ && !writing_; });
        return std::exchange(outcome_, std::nullopt);
    }

    /// Only while the thread is idle, as it is after `takeOutcome(true)`.
    std::error_code writeNow(std::string_view bytes) {
        const std::lock_guard lock(mutex_);
        return write(bytes);
    }

    /// The next write keeps the file as damaged. Only while the thread is idle.
    void distrustFile() {
        const std::lock_guard lock(mutex_);
        fileIsGood_ = false;
    }

private:
    /// Only one thread at a time gets here: the caller's while the other is idle.
    std::error_code write(std::string_view bytes) {
        const std::filesystem::path keepOldAs = std::filesystem::path(file_) += fileIsGood_ ? kPrevious : kDamaged;
        const std::error_code error = replaceFile(file_, bytes, keepOldAs);
        if (!error) fileIsGood_ = true;
        return error;
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return next_ || ending_; });
            if (!next_) return;
            const std::string bytes = *std::exchange(next_, std::nullopt);
            writing_ = true;
            lock.unlock();
            const std::error_code error = write(bytes);
            lock.lock();
            writing_ = false;
            if (!outcome_ || !*outcome_) outcome_ = error;
            idle_.notify_all();
        }
    }

    const std::filesystem::path file_;
    bool fileIsGood_;

    std::mutex mutex_;  ///< Guards what follows.
    std::condition_variable changed_;
    std::condition_variable idle_;
    std::optional<std::string> next_;
    bool writing_ = false;
    bool ending_ = false;
    std::optional<std::error_code> outcome_;
    std::thread thread_;
};

Preferences::Preferences() : Preferences(service<GameOptions>().dataFolder) {}

Preferences::Preferences(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file_ = folder / kFileName;
    load();
}

Preferences::~Preferences() = default;

std::string Preferences::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Preferences::set(const std::string& key, const std::string& value) {
    change(key, value, true);
}

void Preferences::setSoon(const std::string& key, const std::string& value) {
    change(key, value, false);
}

void Preferences::finishWriting() {
    if (!writer_) return;
    if (const std::optional<std::error_code> outcome = writer_->takeOutcome(true)) takeOutcome(*outcome);
}

std::optional<Preferences::Values> Preferences::previous() const {
    if (file_.empty()) return std::nullopt;
    return readValues(fileWith(kPrevious));
}

bool Preferences::goBack() {
    finishWriting();
    auto values = previous();
    if (!values) return false;
    values_ = std::move(*values);
    setAside();
    diskIsBehind_ = true;
    return true;
}

void Preferences::setAside() {
    finishWriting();
    if (writer_) writer_->distrustFile();
}

void Preferences::change(const std::string& key, const std::string& value, bool waits) {
    // Waiting for the thread first puts its writes before this one.
    if (waits) {
        finishWriting();
    } else if (writer_) {
        if (const std::optional<std::error_code> outcome = writer_->takeOutcome(false)) takeOutcome(*outcome);
    }
    if (!writeFailed_ && !diskIsBehind_ && has(key) && get(key) == value) return;
    values_[key] = value;
    if (!writer_) return;
    diskIsBehind_ = false;
    if (waits) return takeOutcome(writer_->writeNow(serialized(values_)));
    writer_->writeSoon(serialized(values_));
}

void Preferences::load() {
    if (auto current = readValues(file_)) {
        values_ = std::move(*current);
        wereKept_ = true;
        writer_ = std::make_unique<Writer>(file_, true);
        return;
    }
    writer_ = std::make_unique<Writer>(file_, false);
    const auto previous = readValues(fileWith(kPrevious));
    if (previous) values_ = *previous;
    wereKept_ = previous.has_value();
    if (std::error_code unknown; std::filesystem::exists(file_, unknown)) {
        logWarning("{} is damaged or unreadable; {}. The next save keeps it as {}.", file_.string(),
                   previous ? "going on from the save before it" : "starting afresh",
                   fileWith(kDamaged).filename().string());
    }
}

void Preferences::takeOutcome(std::error_code outcome) {
    if (outcome && !writeFailed_) {
        logError("Progress could not be saved to {}: {}. The last save is unharmed.", file_.string(),
                 outcome.message());
    }
    writeFailed_ = static_cast<bool>(outcome);
}

std::filesystem::path Preferences::fileWith(std::string_view suffix) const {
    return std::filesystem::path(file_) += suffix;
}

}  // namespace engine
