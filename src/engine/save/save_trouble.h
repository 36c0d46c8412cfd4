#pragma once

#include "engine/core/error.h"

#include <exception>
#include <filesystem>

namespace engine {

/// What the player has to be told about the saved game.
enum class SaveTrouble {
    /// The file was damaged and has been kept aside; the game goes on from the backup.
    Restored,
    /// The same, but there was no backup.
    StartedAfresh,
    /// The log beside the file was not written on it as it is now, and has been kept aside unused.
    LogSetAside,
    /// A write failed, and will be tried again. The next three say why, where the system has said it.
    WriteFailed,
    /// The disk, or the room that the player may take on it, is full.
    DiskFull,
    /// The file, or the disk that it is on, takes no writes.
    ReadOnly,
    /// The disk could not read or write the file.
    DiskFault,
    /// The file's table refused writes. It is kept as it was, and a new file goes on with what it held.
    Rebuilt,
    /// Texts that are not numbers were about to be written over by numbers, and a copy of the save was kept first.
    OddValuesKept,
};

/// The file could not be written to, for a reason that the player is to be told.
class FailedWrite : public Error {
public:
    FailedWrite(const std::string& what, SaveTrouble trouble) : Error(what), trouble(trouble) {}
    SaveTrouble trouble;
};

/// What the player is told of a failure that the system gave this error for: `WriteFailed` where it says nothing more.
SaveTrouble troubleOfSystemError(int systemError);
/// What the player is to be told of a write to the save, or to a file beside it, that failed so.
SaveTrouble writeTrouble(const std::exception& failure);
/// Why `file` could not be written, in the player's words, as the trouble and the system's error (0 for none) say:
/// "the disk is full". Empty where neither says more.
std::string reasonOf(SaveTrouble trouble, int systemError, const std::filesystem::path& file);

} // namespace engine
