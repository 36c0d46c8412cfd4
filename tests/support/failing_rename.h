#pragma once

#include <filesystem>

/// While it lasts, the next rename onto `target` fails as the system fails it with `systemError`, as on a disk that has
/// a bad moment while the game moves its files.
class FailingRename {
public:
    FailingRename(const std::filesystem::path& target, int systemError);
    ~FailingRename();
    FailingRename(const FailingRename&) = delete;
    FailingRename& operator=(const FailingRename&) = delete;
};
