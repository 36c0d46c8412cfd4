#include "engine/save/save_trouble.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace engine {

namespace {

/// What the player is told of a failure that the system gave an error for.
struct SystemTrouble {
    int systemError;
    SaveTrouble trouble;
};
constexpr SystemTrouble systemTroubles[] = {
    // A file that may grow no further (a quota, a limit on file sizes) leaves the player with the same remedy as a
    // full disk.
    {ENOSPC, SaveTrouble::DiskFull}, {EDQUOT, SaveTrouble::DiskFull}, {EFBIG, SaveTrouble::DiskFull},
    {EROFS, SaveTrouble::ReadOnly},  {EACCES, SaveTrouble::ReadOnly}, {EPERM, SaveTrouble::ReadOnly},
    {EIO, SaveTrouble::DiskFault},
};

/// Whether the player is kept from `file` so: one that is not there keeps nobody out.
bool mayNot(const std::filesystem::path& file, int mode) {
    return access(file.c_str(), mode) != 0 && errno != ENOENT;
}

/// Who keeps the player from writing `file`, going by its permissions and its folder's. Asked after the failure, as
/// SQLite says only that it could not write.
std::string whyUnwritable(const std::filesystem::path& file) {
    const std::filesystem::path folder = absolute(file).parent_path();
    const bool folderShut = mayNot(folder, W_OK);
    if (folderShut && errno == EROFS)
        return "the disk is read-only";
    if (mayNot(file, R_OK))
        return "it may not be read";
    const bool fileShut = mayNot(file, W_OK);
    if (folderShut)
        return fileShut ? "neither it nor its folder " + folder.string() + " may be written to"
                        : "its folder " + folder.string() + " may not be written to";
    return "it may not be written to";
}

} // namespace

SaveTrouble troubleOfSystemError(int systemError) {
    const auto* found = std::ranges::find(systemTroubles, systemError, &SystemTrouble::systemError);
    return found == std::end(systemTroubles) ? SaveTrouble::WriteFailed : found->trouble;
}

SaveTrouble writeTrouble(const std::exception& failure) {
    if (const auto* failed = dynamic_cast<const FailedWrite*>(&failure))
        return failed->trouble;
    // Keeping a file aside, or putting one in its place.
    if (const auto* refused = dynamic_cast<const std::filesystem::filesystem_error*>(&failure))
        return troubleOfSystemError(refused->code().value());
    return SaveTrouble::WriteFailed;
}

std::string reasonOf(SaveTrouble trouble, int systemError, const std::filesystem::path& file) {
    switch (trouble) {
    case SaveTrouble::DiskFull:
        return "the disk is full";
    case SaveTrouble::ReadOnly:
        return systemError == EROFS ? "the disk is read-only" : whyUnwritable(file);
    case SaveTrouble::DiskFault:
        return "the disk failed to read or write it";
    default:
        return systemError != 0 ? std::strerror(systemError) : "";
    }
}

} // namespace engine
