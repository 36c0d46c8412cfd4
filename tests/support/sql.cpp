/*
 * Reaches the save through SQLite connections apart from the game's. `runSql` opens, runs and
 * closes in one go; `HeldSave` takes the write lock when made and gives it up in `letGo`, or at
 * the latest when destroyed.
 */
#include "support/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

void runSql(const std::filesystem::path& file, const std::string& statements) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    char* fault = nullptr;
    EXPECT_EQ(sqlite3_exec(connection, statements.c_str(), nullptr, nullptr, &fault), SQLITE_OK)
        << (fault ? fault : "") << " in " << statements;
    sqlite3_free(fault);
    sqlite3_close(connection);
}

HeldSave::HeldSave(const std::filesystem::path& file) {
    // The game's own write may be under way.
    constexpr int patienceMilliseconds = 5000;
    sqlite3_open(file.c_str(), &connection_);
    sqlite3_busy_timeout(connection_, patienceMilliseconds);
    // IMMEDIATE takes the write lock now; a plain BEGIN would wait for the first write.
    EXPECT_EQ(sqlite3_exec(connection_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection_);
}

HeldSave::~HeldSave() {
    letGo();
    sqlite3_close(connection_);
}

void HeldSave::letGo() {
    // Autocommit is off only inside a transaction, so a repeated call does nothing.
    if (!sqlite3_get_autocommit(connection_))
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}
