#pragma once

/// While it lasts, each write that SQLite makes to any file fails as the system fails it with `systemError`, as on a
/// disk that has filled, gone read-only or gone bad. SQLite then answers just as it would there.
class FailingDisk {
public:
    explicit FailingDisk(int systemError);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
};
