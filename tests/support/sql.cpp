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
