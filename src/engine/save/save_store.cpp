#include "engine/save/save_store.h"

#include "engine/core/console.h"
#include "engine/save/save_path.h"

#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int framesBetweenRetries = 60;
/// As many as SQLite would let the log grow to by itself.
constexpr int pagesBetweenCheckpoints = 1000;

/// Two names of one file must share a lock and a backup.
fs::path resolved(const fs::path& file) {
    checkSavePath(file);
    // A link to a save yet to be made is known by its far end, as it will be once the file is there, so that a launch
    // that fails removes what it made there and leaves the player's link alone.
    std::error_code error;
    const fs::path real = weakly_canonical(farEnd(file), error);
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

} // namespace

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

SaveStore::SaveStore(const fs::path& file) try
    : file_(resolved(file)), backups_(file_), lock_(file_), note_(file_, lock_) {
    try {
        openOrRecover();
    } catch (...) {
        // A launch that is turned away leaves nothing of its own behind.
        lock_.withdraw();
        throw;
    }
    backUp();
} catch (const fs::filesystem_error& failure) {
    refuseSave(file, failure);
}

SaveStore::~SaveStore() {
    // Closing takes the log into the file.
    note_.unsettle();
    database_.reset();
    note_.settle(false);
}

void SaveStore::openOrRecover() {
    // Copies that a launch killed halfway has left, and that would take room for nothing.
    for (const fs::path& target : {file_, backups_.newest()})
        removeUnfinishedCopy(target);
    backups_.settleKeptAside();
    try {
        open();
    } catch (const DamagedSave& damage) {
        recover(damage);
        open();
    }
}

void SaveStore::open() {
    const bool there = exists(file_);
    const DamagedSave empty("the save " + file_.string() + " is empty");
    // A file cut to nothing looks like a new one; only the backups show that it was not.
    if (there && fs::is_empty(file_) && !trouble_ && backups_.anyThere())
        throw empty;
    setAsideStrangeLog();
    database_ = std::make_unique<Database>(file_);
    const bool blank = database_->blank();
    if (!blank)
        values_ = database_->readAll();
    // So does a file that holds no game, but only a backup that holds one shows what it has lost. A save that is not
    // there at all was taken away on purpose, to start a new game.
    if (there && values_.empty() && backups_.anyHoldsGame())
        throw empty;
    if (!blank && !database_->takesWrites())
        rebuild();
    // The file may have only just been made, or put in place by a recovery.
    reopen();
}

void SaveStore::setAsideStrangeLog() {
    const fs::path log = sibling(file_, "-wal");
    if (!exists(log) || fs::is_empty(log) || note_.vouchesForLog())
        return;
    const fs::path aside = unusedNameBeside(log, ".unused");
    rename(log, aside);
    // Its index, which SQLite would otherwise build again from the log.
    remove(sibling(file_, "-shm"));
    trouble_ = SaveTrouble::LogSetAside;
    tellConsole("the log {} was not written on the save as it is now; it is kept as {}, unused", log.string(),
                aside.string());
}

/// Only from a save that has opened whole.
void SaveStore::backUp() {
    // A restored save is what a backup holds already, and a new game has nothing to keep: either would only push the
    // copies of the game that the player had out.
    if (trouble_ != SaveTrouble::Restored && !values_.empty())
        backups_.take(*database_, values_);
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
    tellConsole(
        "the table in the save {} is not the game's own and could refuse or drop what is written; the file is kept "
        "as {}, and the game goes on with what it held in a new one",
        file_.string(), aside.string());
}

void SaveStore::recover(const DamagedSave& damage) {
    database_.reset();
    // The damaged file is replaced in one step.
    const fs::path aside = keepAside(file_, ".damaged");

    const std::optional<fs::path> whole = backups_.newestWhole();
    const bool restore = whole.has_value();
    if (restore)
        Database(*whole).copyTo(file_);
    else
        remove(file_);
    trouble_ = restore ? SaveTrouble::Restored : SaveTrouble::StartedAfresh;
    tellConsole("{}; it is kept as {}, and the game {}", damage.what(), aside.string(),
                restore ? "goes on from the backup " + whole->string() : std::string("starts afresh"));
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
    try {
        write();
    } catch (const std::runtime_error& error) {
        framesToRetry_ = framesBetweenRetries;
        if (failure_.empty()) {
            trouble_ = writeTrouble(error);
            tellConsole("{}; it will be tried again", error.what());
        }
        failure_ = error.what();
    }
}

void SaveStore::write() {
    if (changes_.empty())
        return;
    if (!database_)
        reopen(); // A new file of the game's own did not get made last time.
    if (oddValuesToKeep_)
        keepOddValues();
    try {
        writeChanges();
    } catch (const RefusedWrite&) {
        // A rule that another program has put on the table since the launch.
        note_.unsettle();
        rebuild();
        reopen();
    }
    changes_.clear();
    failure_.clear();
    ++commits_;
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

void SaveStore::writeChanges() {
    try {
        database_->write(changes_);
    } catch (const FailedWrite& failure) {
        // The log keeps every frame's pages until they are taken into the file, so on a disk that has room for the
        // save but not for more of its log, the room that the log holds already is all there is: taken in, the log
        // is written again from its start.
        if (failure.trouble != SaveTrouble::DiskFull)
            throw;
        takeLogIn();
        database_->write(changes_);
    }
    if (database_->logPages() >= pagesBetweenCheckpoints)
        takeLogIn();
    note_.settle(true);
}

void SaveStore::takeLogIn() {
    note_.unsettle();
    database_->checkpoint();
    // Noted as they now stand, as the write that follows may fail: a log taken in only in part still goes with the
    // file as it is.
    note_.settle(true);
}

/// Gets a file that has just been opened, made or put in place ready for the frames' writes.
void SaveStore::reopen() {
    if (!database_)
        database_ = std::make_unique<Database>(file_);
    database_->prepareForWriting();
    lock_.holdFile();
    note_.settle(true);
}

std::optional<SaveTrouble> SaveStore::takeTrouble() {
    return std::exchange(trouble_, std::nullopt);
}

} // namespace engine
