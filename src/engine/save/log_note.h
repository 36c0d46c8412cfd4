#pragma once

#include "engine/save/save_lock.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// What the game notes about the write-ahead log that it writes beside the save. SQLite applies whatever log lies
/// beside a file, one copied from another file or one that a save restored by hand has since outdated alike; the
/// note tells the game's own log, which holds the last moments of a copy that was killed, from those. A log and its
/// save are known by what they hold, so a copy of the folder that they lie in goes on from its last moments too; a save
/// killed while it takes its log in, by each block being as it was or as the log has it.
class LogNote {
public:
    /// Kept in the lock's note file, which no one else writes to. The save is read through the lock, which holds it.
    LogNote(std::filesystem::path save, const SaveLock& lock);
    ~LogNote();
    LogNote(const LogNote&) = delete;
    LogNote& operator=(const LogNote&) = delete;

    /// Whether the log now beside the save may be applied to it. One from before the game kept notes may.
    bool vouchesForLog() const;
    /// The save and its log as they are now. A log begun after this, while none is there, is the game's own when
    /// `logMayBegin`.
    void settle(bool logMayBegin);
    /// The save is about to take in its log, and may be cut off halfway: its log is needed however it then looks, and
    /// only while the file is the one noted with some of the log's pages copied over it.
    void unsettle();

private:
    /// What identifies a log and a save as they were left, in the machine's own byte order.
    struct Record {
        std::uint64_t mark = 0;
        std::uint64_t logMayBegin = 0;
        std::uint64_t fileMayChange = 0;
        /// Those of the log's header, which a new log draws afresh and a log begun again after a checkpoint adds one
        /// to.
        std::array<std::uint64_t, 2> salts{};
        /// Device, inode, size and the time of the last change in nanoseconds.
        std::array<std::uint64_t, 4> file{};
        /// A fingerprint of the save's bytes, which a copy keeps where it has a device, inode and times of its own.
        /// Zero where it is not known, as in a note of a game from before it was kept.
        std::uint64_t contents = 0;
        /// While the file may change: a fingerprint of the log that it takes in, zero where it is not known, and how
        /// many fingerprints of the file's blocks, as they were before, follow the record.
        std::uint64_t takenLog = 0;
        std::uint64_t blocks = 0;
        bool operator==(const Record&) const = default;
    };

    /// Whether the file may be the one noted as it takes in the log beside it.
    bool takingIn(const Record& noted) const;
    /// Whether the note was written.
    bool keep(const Record& record, const std::vector<std::uint64_t>& blocks = {});
    std::array<std::uint64_t, 4> fileNow() const;
    /// That of the save as it is now: the one kept when the file itself is unchanged since it was noted.
    std::uint64_t contentsNow(const std::array<std::uint64_t, 4>& file) const;

    std::filesystem::path save_;
    std::filesystem::path log_;
    const SaveLock& lock_;
    int descriptor_;
    Record kept_;
};

} // namespace engine
