#include "engine/save/save_lock.h"

#include "engine/core/error.h"
#include "engine/save/database.h"
#include "engine/save/save_trouble.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

Error inUse(const fs::path& save) {
    return Error("the save " + save.string() + " is in use by another copy of the game");
}

/// The note could not be made or opened beside the save.
Error cannotNote(const fs::path& save, int systemError) {
    const std::string reason = systemError == ENOENT
                                   ? "its folder " + absolute(save).parent_path().string() + " is not there"
                                   : reasonOf(troubleOfSystemError(systemError), systemError, save);
    return Error("cannot write the save " + save.string() + ": " + reason);
}

/// Whether the descriptor is open on the file that `named` describes.
bool holds(int descriptor, const struct stat& named) {
    struct stat held {};
    return descriptor >= 0 && fstat(descriptor, &held) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::optional<std::string> readAll(int descriptor) {
    std::string bytes;
    std::array<char, 16 * 1024> chunk{};
    for (off_t at = 0;;) {
        const ssize_t got = pread(descriptor, chunk.data(), chunk.size(), at);
        if (got <= 0)
            return got == 0 ? std::optional(bytes) : std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
        at += got;
    }
}

} // namespace

SaveLock::SaveLock(const fs::path& save) : save_(save) {
    // The file first, so that a copy turned away leaves nothing behind under its name.
    holdFile();
    // Made only where there is none, so that a launch turned away later knows whether it is its own.
    name_ = ::open(noteFile().c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    madeName_ = name_ >= 0;
    if (!madeName_ && errno == EEXIST)
        name_ = ::open(noteFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int failure = errno;
    if (name_ < 0 || (flock(name_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) {
        letGo();
        throw name_ < 0 ? cannotNote(save, failure) : inUse(save);
    }
}

SaveLock::~SaveLock() {
    letGo();
}

void SaveLock::letGo() {
    for (const int descriptor : {name_, file_})
        if (descriptor >= 0)
            close(descriptor);
}

void SaveLock::holdFile() {
    struct stat named {};
    if (stat(save_.c_str(), &named) != 0 || holds(file_, named))
        return;
    const int opened = ::open(save_.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        return; // SQLite will say why it cannot be read.
    if (flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(opened);
        throw inUse(save_);
    }
    if (file_ >= 0)
        close(file_);
    file_ = opened;
}

std::optional<std::string> SaveLock::readSave() const {
    struct stat named {};
    if (stat(save_.c_str(), &named) != 0)
        return std::nullopt;
    if (holds(file_, named))
        return readAll(file_);
    // A file that is not held is one that SQLite does not have open either.
    const int opened = ::open(save_.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        return std::nullopt;
    std::optional<std::string> bytes = readAll(opened);
    close(opened);
    return bytes;
}

fs::path SaveLock::noteFile() const {
    return sibling(save_, ".lock");
}

void SaveLock::withdraw() const {
    std::error_code ignored;
    if (madeName_)
        remove(noteFile(), ignored);
}

} // namespace engine
