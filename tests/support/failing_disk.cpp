#include "support/failing_disk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <sys/types.h>

namespace {

int failure = 0;

ssize_t failedWrite(int, const void*, size_t) {
    errno = failure;
    return -1;
}

ssize_t failedWriteAt(int, const void*, size_t, off_t) {
    errno = failure;
    return -1;
}

/// SQLite's calls to the system go through these names, so that they can be replaced.
void replaceWrites(sqlite3_syscall_ptr write, sqlite3_syscall_ptr writeAt) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    EXPECT_EQ(system->xSetSystemCall(system, "write", write), SQLITE_OK);
    EXPECT_EQ(system->xSetSystemCall(system, "pwrite64", writeAt), SQLITE_OK);
}

} // namespace

FailingDisk::FailingDisk(int systemError) {
    failure = systemError;
    replaceWrites(reinterpret_cast<sqlite3_syscall_ptr>(failedWrite),
                  reinterpret_cast<sqlite3_syscall_ptr>(failedWriteAt));
}

FailingDisk::~FailingDisk() {
    // The system's own calls again.
    replaceWrites(nullptr, nullptr);
}
