/*
 * Reads whole files and replaces them through a draft that takes the real name only once its bytes
 * are on disk. The order carries the guarantee: write, sync the draft, move the old file aside if
 * asked, rename, sync the folder. An error before the renames leaves the old file untouched.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// An open file or folder. A failure leaves its reason in errno.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs the game starts. The mode matters only when
    // the call creates the file.
    Descriptor(const fs::path& path, int flags) : id_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (id_ >= 0) ::close(id_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return id_ >= 0; }
    int id() const { return id_; }

private:
    int id_;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const fs::path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    // The error is taken before the destructor runs, so closing the descriptor cannot overwrite
    // errno.
    if (!out) return lastError();
    while (!bytes.empty()) {
        // One call may take only part of the bytes, or none if a signal interrupts it, so the loop
        // goes on with what is left.
        const ssize_t written = ::write(out.id(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Without this, the rename could reach the disk before the content does, and a power cut would
    // leave a short file under the real name.
    return ::fsync(out.id()) == 0 ? std::error_code() : lastError();
}

/// Makes a rename last. Some file systems cannot, and the file is whole either way.
void syncFolder(const fs::path& folder) {
    if (const Descriptor opened(folder, O_RDONLY | O_DIRECTORY); opened) ::fsync(opened.id());
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (!in) return std::nullopt;
    std::string bytes;
    for (char block[4096];;) {
        const ssize_t count = ::read(in.id(), block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
    }
}

std::error_code replaceFile(const fs::path& file, std::string_view bytes, const fs::path& keepOldAs) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // The process id keeps two running copies of the game out of each other's draft.
    const fs::path draft = fmt::format("{}.{}.new", file.string(), ::getpid());
    error = writeAndSync(draft, bytes);
    // The result is ignored because on a first save there is no old file to move.
    if (!error && !keepOldAs.empty()) std::rename(file.c_str(), keepOldAs.c_str());
    if (!error) fs::rename(draft, file, error);

    if (error) {
        std::remove(draft.c_str());
    } else {
        syncFolder(folder);
    }
    return error;
}

}  // namespace engine
