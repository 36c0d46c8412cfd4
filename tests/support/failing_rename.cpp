#include "support/failing_rename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>

namespace {

std::string failingTarget;
int failure = 0;

} // namespace

// Every rename in the test program comes here, std::filesystem's too, and goes on to the system's but for the one that
// is to fail.
extern "C" int rename(const char* from, const char* to) noexcept {
    std::error_code unknown;
    if (!failingTarget.empty() && std::filesystem::weakly_canonical(to, unknown).string() == failingTarget) {
        failingTarget.clear();
        errno = failure;
        return -1;
    }
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

FailingRename::FailingRename(const std::filesystem::path& target, int systemError) {
    failingTarget = std::filesystem::weakly_canonical(target).string();
    failure = systemError;
}

FailingRename::~FailingRename() {
    failingTarget.clear();
}
