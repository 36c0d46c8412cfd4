#pragma once

#include "engine/core/service.h"
#include "engine/save/database.h"
#include "engine/save/log_note.h"
#include "engine/save/save_backups.h"
#include "engine/save/save_lock.h"
#include "engine/save/save_trouble.h"

#include <memory>
#include <optional>

namespace engine {

/// Notes before a launch whether its save is yet to be made, so that a launch that fails leaves no save behind.
class FreshSave {
public:
    explicit FreshSave(const std::filesystem::path& file);
    /// Removes the save and the files beside it, if it was to be made and no other copy of the game holds it now.
    void discard() const;

private:
    std::filesystem::path file_;
    bool fresh_ = false;
};

/// The saved game in memory, and its way to the disk.
class SaveStore : public Service<SaveStore> {
public:
    explicit SaveStore(const std::filesystem::path& file);
    ~SaveStore();

    const SavedValues& values() const { return values_; }
    const SavedValue* find(std::string_view key) const;
    void set(std::string_view key, SavedValue value);

    /// Writes what has changed in one transaction. After a failure it lets some frames pass before trying again.
    void commit();
    /// As `commit`, without waiting.
    void flush();
    /// As `flush`, for when nothing will try again: what keeps the changes from the disk is thrown.
    void write();
    int commits() const { return commits_; }
    /// Why what earlier frames changed is not on the disk yet, as `write` threw it; empty while it is.
    const std::string& failure() const { return failure_; }
    /// Each trouble is given once.
    std::optional<SaveTrouble> takeTrouble();

private:
    void openOrRecover();
    void open();
    void setAsideStrangeLog();
    void recover(const DamagedSave& damage);
    void backUp();
    /// For a table that refuses writes.
    void rebuild();
    void keepOddValues();
    void writeChanges();
    /// Copies what it can of the log into the file.
    void takeLogIn();
    void reopen();

    std::filesystem::path file_;
    SaveBackups backups_;
    SaveLock lock_;
    LogNote note_;
    std::unique_ptr<Database> database_;
    SavedValues values_;
    SavedValues changes_;
    int commits_ = 0;
    int framesToRetry_ = 0;
    std::string failure_;
    bool oddValuesToKeep_ = false;
    bool oddValuesKept_ = false;
    std::optional<SaveTrouble> trouble_;
};

} // namespace engine
