#include "engine/save/save_trouble.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>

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

} // namespace engine
