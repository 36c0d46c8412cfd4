#include "engine/save/database.h"

#include "engine/save/table_shape.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <numeric>
#include <span>

namespace engine {

namespace {

constexpr int smallestPage = 512;
constexpr const char* logEndings[] = {"-wal", "-shm"};
/// The game's table, as every version of the game has made it.
constexpr std::string_view gameTable = "prefs(key TEXT PRIMARY KEY, value)";
/// The same table, its names quoted: one made by another program is the game's own where it reads as this does.
constexpr std::string_view gameTableShape = R"(CREATE TABLE "prefs"("key" TEXT PRIMARY KEY, "value"))";
/// How long to wait for a tool that has the file open; a frame's write is tried again later anyway.
constexpr int patienceMilliseconds = 50;

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

SavedValue valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, column);
    case SQLITE_NULL:
        return std::string();
    default:
        // A blob is kept by its bytes, so that a number written over it sees what would be lost.
        return textAt(row, column);
    }
}

std::uint32_t bigEndian(std::span<const unsigned char> bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), std::uint32_t{0},
                           [](std::uint32_t sum, unsigned char byte) { return sum << 8 | byte; });
}

/// What the player is told of a failure that SQLite gave this result for, going by the system's error where there is
/// one.
SaveTrouble troubleOf(int result, int systemError) {
    using enum SaveTrouble;
    switch (result) {
    case SQLITE_FULL:
        return DiskFull;
    case SQLITE_READONLY:
        return ReadOnly;
    case SQLITE_IOERR: {
        // A failure to read or write, unless the system's error says more.
        const SaveTrouble said = troubleOfSystemError(systemError);
        return said == WriteFailed ? DiskFault : said;
    }
    case SQLITE_CANTOPEN:
        return troubleOfSystemError(systemError);
    default:
        return WriteFailed;
    }
}

/// Only these failures are the system's: for any other, what the system said last was said of something else.
bool failedInTheSystem(int result) {
    return result == SQLITE_IOERR || result == SQLITE_CANTOPEN;
}

/// What is wrong with a file that no whole database could be, going by its header.
std::string faultOf(const std::filesystem::path& file) {
    // The terminating zero is part of it.
    constexpr std::string_view signature{"SQLite format 3\0", 16};
    std::array<unsigned char, 100> header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    if (!std::equal(signature.begin(), signature.end(), header.begin()))
        return "is not a save";
    // The header gives the size of a page (1 stands for 64 KiB) and how many pages there are.
    const std::uint32_t pageBytes = bigEndian(std::span(header).subspan(16, 2));
    const std::uint64_t wholeBytes =
        std::uint64_t{pageBytes == 1 ? 65536 : pageBytes} * bigEndian(std::span(header).subspan(28, 4));
    return file_size(file) < std::max<std::uint64_t>(wholeBytes, header.size()) ? "is cut short" : "is damaged";
}

std::filesystem::path unfinishedCopy(const std::filesystem::path& target) {
    return absolute(sibling(target, ".tmp"));
}

int bindAt(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
int bindAt(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}
int bindAt(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

} // namespace

std::filesystem::path sibling(const std::filesystem::path& file, const std::string& ending) {
    return file.string() + ending;
}

void removeUnfinishedCopy(const std::filesystem::path& target) {
    const std::filesystem::path unfinished = unfinishedCopy(target);
    std::error_code ignored;
    remove(unfinished, ignored);
    remove(sibling(unfinished, "-journal"), ignored);
}

Database::Database(std::filesystem::path file) : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
    for (const char* ending : logEndings)
        if (std::filesystem::path log = sibling(file_, ending); !exists(log))
            newLogs_.push_back(std::move(log));
    sqlite3* opened = nullptr;
    call([&] {
        // An absolute path cannot be taken for one of SQLite's special names.
        const int result = sqlite3_open(absolute(file_).c_str(), &opened);
        connection_.reset(opened);
        return result;
    });
    sqlite3_busy_timeout(opened, patienceMilliseconds);
    // This takes the place of SQLite's own checkpoints, so that the save store knows when the file may change.
    sqlite3_wal_hook(
        opened,
        [](void* pages, sqlite3*, const char*, int count) {
            *static_cast<int*>(pages) = count;
            return SQLITE_OK;
        },
        &logPages_);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Database::~Database() {
    if (writing_)
        return;
    // Reading made the log beside the file, and a connection that has not written cannot take it away again. Where
    // the disk is full, it holds the room that is left.
    connection_.reset();
    std::error_code ignored;
    for (const std::filesystem::path& log : newLogs_)
        remove(log, ignored);
}

template <typename Call>
int Database::call(Call sqlite) {
    // Cleared first, so that what the system says after a failure was said during it.
    errno = 0;
    const int result = sqlite();
    const int systemError = errno;
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        fail(result, failedInTheSystem(result) ? systemError : 0);
    return result;
}

void Database::fail(int result, int systemError) {
    const std::string save = file_.string();
    switch (result) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        throw RefusedWrite("cannot write the save " + save + ": its table turned a write away");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        // Reading the header takes a descriptor of the file's own, and closing that would drop the locks that this
        // connection holds on it while it writes.
        throw DamagedSave("the save " + save + ' ' + (writing_ ? "is damaged" : faultOf(file_)));
    case SQLITE_ERROR:
        // What the game reads from it is not there, as in a file of another program.
        throw DamagedSave("the save " + save + " is not a save");
    default:
        break;
    }
    const SaveTrouble trouble = troubleOf(result, systemError);
    // Another copy of the game is kept out by the lock beside the save, so only a tool can hold it.
    const std::string reason =
        result == SQLITE_BUSY ? "another program is using it" : reasonOf(trouble, systemError, file_);
    const char* verb = result == SQLITE_CANTOPEN ? "cannot open the save " : "cannot write the save ";
    throw FailedWrite(verb + save + (reason.empty() ? "" : ": " + reason), trouble);
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    call([&] { return sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr); });
    return {statement, sqlite3_finalize};
}

bool Database::step(const Statement& statement) {
    return call([&] { return sqlite3_step(statement.get()); }) == SQLITE_ROW;
}

void Database::run(const std::string& sql) {
    call([&] { return sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr); });
}

bool Database::blank() {
    // SQLite would read the missing end of a page as zeros, and a file of one byte as an empty one.
    if (file_size(file_) % smallestPage != 0)
        throw DamagedSave("the save " + file_.string() + ' ' + faultOf(file_));
    return !step(prepare("SELECT 1 FROM sqlite_master"));
}

SavedValues Database::readAll() {
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    if (!step(verdict) || textAt(verdict.get(), 0) != "ok")
        throw DamagedSave("the save " + file_.string() + " is damaged");

    SavedValues values;
    for (const Statement rows = prepare("SELECT key, value FROM prefs"); step(rows);)
        values[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    return values;
}

bool Database::takesWrites() {
    // The schema keeps the statement that made each table, so a table made as the game makes it holds what the game
    // writes, however it was spaced or its names quoted. On it, an index of plain columns that lets values repeat
    // only speeds reads up; a trigger, or an index that wants its rows unique, or that works something out from them,
    // can turn a write away or drop a row unseen.
    const Statement made =
        prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs' COLLATE NOCASE");
    if (!step(made) || !sameShape(textAt(made.get(), 0), gameTableShape))
        return false;
    const Statement verdict = prepare(
        "SELECT NOT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'prefs' COLLATE NOCASE)"
        " AND NOT EXISTS (SELECT 1 FROM pragma_index_list('prefs') AS made"
        "   WHERE made.origin <> 'pk' AND (made.\"unique\" OR made.partial"
        "     OR EXISTS (SELECT 1 FROM pragma_index_xinfo(made.name) WHERE key AND cid = -2)))");
    return step(verdict) && sqlite3_column_int(verdict.get(), 0) == 1;
}

void Database::prepareForWriting() {
    if (sqlite3_db_readonly(connection_.get(), "main") != 0)
        fail(SQLITE_READONLY, 0);
    run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS " + std::string(gameTable));
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    writing_ = true;
}

void Database::write(const SavedValues& values) {
    run("BEGIN IMMEDIATE");
    try {
        writeRows(values);
        run("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::writeRows(const SavedValues& values) {
    const Statement insert = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    for (const auto& [key, value] : values) {
        call([&] { return bindAt(insert.get(), 1, key); });
        call([&] { return std::visit([&](const auto& held) { return bindAt(insert.get(), 2, held); }, value); });
        step(insert);
        sqlite3_reset(insert.get());
    }
}

void Database::copyTo(const std::filesystem::path& target) {
    rename(copyBeside(target), target);
}

std::filesystem::path Database::copyBeside(const std::filesystem::path& target) {
    removeUnfinishedCopy(target);
    const std::filesystem::path unfinished = unfinishedCopy(target);
    try {
        const Statement copy = prepare("VACUUM INTO ?");
        const std::string name = unfinished.string();
        call([&] { return bindAt(copy.get(), 1, name); });
        step(copy);
    } catch (const Error&) {
        // Where a copy fails for want of room, what it has written takes the room that is left.
        removeUnfinishedCopy(target);
        throw;
    }
    return unfinished;
}

void Database::checkpoint() {
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

SavedValues readSave(const std::filesystem::path& file) {
    Database database(file);
    return database.blank() ? SavedValues() : database.readAll();
}

void writeSave(const std::filesystem::path& file, const SavedValues& values) {
    Database database(file);
    database.prepareForWriting();
    database.write(values);
}

} // namespace engine
