#pragma once

namespace engine {

/// What the player has to be told about the saved game.
enum class SaveTrouble {
    /// The file was damaged and has been kept aside; the game goes on from the backup.
    Restored,
    /// The same, but there was no backup.
    StartedAfresh,
    /// The log beside the file was not written on it as it is now, and has been kept aside unused.
    LogSetAside,
    /// A write failed, and will be tried again.
    WriteFailed,
};

} // namespace engine
