#include "engine/save/log_note.h"

#include "engine/save/database.h"

#include <fcntl.h>
#include <fstream>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

/// Says that what follows is a note, where an older game has left the file empty.
constexpr std::uint64_t noteMark = 0x5343'5250'4c4f'4731;
constexpr std::size_t saltsOffset = 16;
constexpr std::size_t logHeaderBytes = 32;
constexpr std::uint64_t saltMask = 0xffff'ffff;

/// The two salts of the log's header, if it has one.
std::optional<std::array<std::uint64_t, 2>> saltsOf(const std::filesystem::path& log) {
    std::array<unsigned char, logHeaderBytes> header{};
    std::ifstream file(log, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    const auto word = [&](std::size_t at) {
        return std::accumulate(header.begin() + at, header.begin() + at + 4, std::uint64_t{0},
                               [](std::uint64_t sum, unsigned char byte) { return sum << 8 | byte; });
    };
    return std::array{word(saltsOffset), word(saltsOffset + 4)};
}

} // namespace

LogNote::LogNote(std::filesystem::path save, const std::filesystem::path& note)
    : save_(std::move(save)), log_(sibling(save_, "-wal")),
      descriptor_(::open(note.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}

LogNote::~LogNote() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool LogNote::vouchesForLog() const {
    Record noted;
    const auto salts = saltsOf(log_);
    if (!salts || pread(descriptor_, &noted, sizeof noted, 0) != sizeof noted || noted.mark != noteMark)
        return true;
    const bool begunHere =
        noted.logMayBegin != 0 || *salts == noted.salts || (*salts)[0] == ((noted.salts[0] + 1) & saltMask);
    return begunHere && (noted.fileMayChange != 0 || fileNow() == noted.file);
}

void LogNote::settle(bool logMayBegin) {
    const auto salts = saltsOf(log_);
    keep({.mark = noteMark,
          .logMayBegin = !salts && logMayBegin,
          .salts = salts.value_or(std::array<std::uint64_t, 2>{}),
          .file = fileNow()});
}

void LogNote::unsettle() {
    Record record = kept_;
    record.fileMayChange = 1;
    keep(record);
}

void LogNote::keep(const Record& record) {
    // A note that cannot be written leaves the older one, which at worst has a log of the game's kept aside unused.
    if (record != kept_ && pwrite(descriptor_, &record, sizeof record, 0) == sizeof record)
        kept_ = record;
}

std::array<std::uint64_t, 4> LogNote::fileNow() const {
    struct stat status {};
    if (stat(save_.c_str(), &status) != 0)
        return {};
    constexpr std::uint64_t nanosecondsInSecond = 1'000'000'000;
    return {status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size),
            static_cast<std::uint64_t>(status.st_mtim.tv_sec) * nanosecondsInSecond +
                static_cast<std::uint64_t>(status.st_mtim.tv_nsec)};
}

} // namespace engine
