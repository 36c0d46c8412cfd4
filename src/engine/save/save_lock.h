#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Keeps other copies of the game off a save, whatever name they know it by: its name is locked, for a save yet to be
/// made, and the file itself once it is there. The system lets go of both however the process ends.
class SaveLock {
public:
    explicit SaveLock(const std::filesystem::path& save);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    /// Holds the file that has the save's name now, in place of the one held before, which SQLite must have closed:
    /// closing any descriptor of a file drops the locks that SQLite holds on it.
    void holdFile();
    /// The bytes of the file that has the save's name now, none where it cannot be read. The file held is read through
    /// the descriptor that holds it, as closing a descriptor of its own would drop SQLite's locks on it.
    std::optional<std::string> readSave() const;
    /// Where notes about the save may be kept, as no other copy of the game writes there.
    std::filesystem::path noteFile() const;
    /// For a launch that is turned away: removes the file that locks the name if this lock has made it. It is still
    /// held, so no other copy can be holding it.
    void withdraw() const;

private:
    void letGo();

    std::filesystem::path save_;
    int file_ = -1;
    int name_ = -1;
    bool madeName_ = false;
};

} // namespace engine
