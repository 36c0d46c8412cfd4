#include "engine/save/save_store.h"

#include "engine/core/console.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int framesBetweenRetries = 60;

/// Two names of one file must share a lock and a backup.
fs::path resolved(const fs::path& file) {
    std::error_code error;
    if (!file.has_filename() || is_directory(file, error))
        throw Error("cannot write the save \"" + file.string() + "\": it is not a file");
    const fs::path real = weakly_canonical(absolute(file), error);
    return error ? file : real;
}

fs::path unusedNameBeside(const fs::path& file, const std::string& ending) {
    fs::path name = sibling(file, ending);
    for (int number = 2; exists(name); ++number)
        name = sibling(file, ending + '-' + std::to_string(number));
    return name;
}

/// Copies the file as it stands, its log too, under a name of its own, and clears the log away for a file that is
/// to take its place. The copy is made first, so being killed here loses nothing.
fs::path keepAside(const fs::path& file, const std::string& ending) {
    const fs::path aside = unusedNameBeside(file, ending);
    copy_file(file, aside);
    if (const fs::path log = sibling(file, "-wal"); exists(log) && !fs::is_empty(log))
        copy_file(log, sibling(aside, "-wal"), fs::copy_options::overwrite_existing);
    for (const char* ending : {"-wal", "-shm", "-journal"})
        remove(sibling(file, ending));
    return aside;
}

bool readable(const fs::path& file) {
    try {
        if (!exists(file))
            return false;
        Database database(file);
        return !database.blank() && (database.readAll(), true);
    } catch (const DamagedSave&) {
        return false;
    }
}

} // namespace

SaveLock::SaveLock(const fs::path& save)
    : descriptor_(::open(sibling(save, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0)
        throw Error("cannot write the save " + save.string() + ": " + std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw Error("the save " + save.string() + " is in use by another copy of the game");
    }
}

SaveLock::~SaveLock() {
    close(descriptor_);
}

FreshSave::FreshSave(const fs::path& file) {
    std::error_code error;
    if (file.has_filename() && !exists(file, error) && !error) {
        file_ = resolved(file);
        fresh_ = true;
    }
}

void FreshSave::discard() const {
    if (!fresh_)
        return;
    try {
        const SaveLock lock(file_);
        std::error_code ignored;
        for (const char* ending : {"", "-wal", "-shm", ".lock"})
            remove(sibling(file_, ending), ignored);
    } catch (const Error&) {
        // Another copy has taken it since, or its folder cannot be written to: nothing here is this launch's.
        return;
    }
}

SaveStore::SaveStore(const fs::path& file) : file_(resolved(file)), backup_(sibling(file_, ".backup")), lock_(file_) {
    try {
        open();
    } catch (const DamagedSave& damage) {
        recover(damage);
        open();
    }
    try {
        if (values_.empty())
            remove(backup_); // It belongs to a game that the player has deleted.
        else
            database_->copyTo(backup_);
    } catch (const std::runtime_error& error) {
        tellConsole("no backup was made: {}", error.what());
    }
}

void SaveStore::open() {
    // A file cut to nothing looks like a new one; only the backup shows that it was not.
    if (exists(file_) && fs::is_empty(file_) && exists(backup_) && !trouble_)
        throw DamagedSave("the save " + file_.string() + " is empty");
    database_ = std::make_unique<Database>(file_);
    if (!database_->blank()) {
        values_ = database_->readAll();
        if (!database_->takesWrites())
            rebuild();
    }
    database_->prepareForWriting();
}

void SaveStore::rebuild() {
    database_.reset();
    // What the table holds could be read: a new file of the game's own carries it on, and takes the old one's place
    // in one step.
    const fs::path aside = keepAside(file_, ".unwritable");
    const fs::path rebuilt = sibling(file_, ".tmp");
    remove(rebuilt);
    writeSave(rebuilt, values_);
    rename(rebuilt, file_);
    database_ = std::make_unique<Database>(file_);
    trouble_ = SaveTrouble::Rebuilt;
    tellConsole("the table in the save {} is not the game's and cannot be written; the file is kept as {}, and the "
                "game goes on with what it held in a new one",
                file_.string(), aside.string());
}

void SaveStore::recover(const DamagedSave& damage) {
    database_.reset();
    // The damaged file is replaced in one step.
    const fs::path aside = keepAside(file_, ".damaged");

    const bool restore = readable(backup_);
    if (restore)
        Database(backup_).copyTo(file_);
    else
        remove(file_);
    trouble_ = restore ? SaveTrouble::Restored : SaveTrouble::StartedAfresh;
    tellConsole("{}; it is kept as {}, and the game {}", damage.what(), aside.string(),
                restore ? "goes on from the backup" : "starts afresh");
}

const SavedValue* SaveStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void SaveStore::set(std::string_view key, SavedValue value) {
    const SavedValue* held = find(key);
    if (held && *held == value)
        return;
    // A number written over a text that is none would lose it. One copy of the save as it stood before the first
    // such write holds every one of them.
    if (held && onlyText(*held) && !std::holds_alternative<std::string>(value) && !oddValuesKept_)
        oddValuesToKeep_ = true;
    values_[std::string(key)] = value;
    changes_[std::string(key)] = std::move(value);
}

void SaveStore::commit() {
    if (framesToRetry_ > 0)
        --framesToRetry_;
    else
        flush();
}

void SaveStore::flush() {
    if (changes_.empty())
        return;
    try {
        if (oddValuesToKeep_)
            keepOddValues();
        database_->write(changes_);
        changes_.clear();
        failing_ = false;
        ++commits_;
    } catch (const std::runtime_error& error) {
        framesToRetry_ = framesBetweenRetries;
        if (!std::exchange(failing_, true)) {
            trouble_ = SaveTrouble::WriteFailed;
            tellConsole("{}; it will be tried again", error.what());
        }
    }
}

void SaveStore::keepOddValues() {
    const fs::path aside = unusedNameBeside(file_, ".odd-values");
    database_->copyTo(aside);
    oddValuesToKeep_ = false;
    oddValuesKept_ = true;
    trouble_ = SaveTrouble::OddValuesKept;
    tellConsole("the save {} held texts where the game keeps numbers; before they are written over, a copy of it is "
                "kept as {}",
                file_.string(), aside.string());
}

std::optional<SaveTrouble> SaveStore::takeTrouble() {
    return std::exchange(trouble_, std::nullopt);
}

} // namespace engine
