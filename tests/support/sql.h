#pragma once

#include <filesystem>
#include <string>

/// Runs statements on a file as another program would, to make a save that the game itself would never write.
void runSql(const std::filesystem::path& file, const std::string& statements);

/// Another program that has the save open while it lives, as a tool that looks into it may, and holds its write lock
/// for a moment: the game's writes are turned away until it lets go, and each then waits its turn to be tried again.
class HeldSave {
public:
    explicit HeldSave(const std::filesystem::path& file);
    ~HeldSave();
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

    /// Lets go of the lock, and keeps the save open.
    void letGo();

private:
    struct sqlite3* connection_ = nullptr;
};
