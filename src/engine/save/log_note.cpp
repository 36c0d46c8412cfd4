#include "engine/save/log_note.h"

#include "engine/save/database.h"

#include <algorithm>
#include <cstddef>
#include <fcntl.h>
#include <fstream>
#include <iterator>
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
/// Where the size and the time of change begin in what identifies a file, after its device and inode.
constexpr std::size_t sizeAt = 2;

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

/// A fingerprint of the file's bytes (FNV-1a), zero where it cannot be read.
std::uint64_t contentsOf(const std::filesystem::path& file) {
    constexpr std::uint64_t offsetBasis = 0xcbf2'9ce4'8422'2325;
    constexpr std::uint64_t prime = 0x100'0000'01b3;
    std::ifstream bytes(file, std::ios::binary);
    if (!bytes)
        return 0;
    return std::accumulate(std::istreambuf_iterator<char>(bytes), {}, offsetBasis, [](std::uint64_t sum, char byte) {
        return (sum ^ static_cast<unsigned char>(byte)) * prime;
    });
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
    // A note of a game from before the save's contents were noted ends where they begin.
    constexpr auto shortestNote = static_cast<ssize_t>(offsetof(Record, contents));
    Record noted;
    const auto salts = saltsOf(log_);
    if (!salts || pread(descriptor_, &noted, sizeof noted, 0) < shortestNote || noted.mark != noteMark)
        return true;
    const bool begunHere =
        noted.logMayBegin != 0 || *salts == noted.salts || (*salts)[0] == ((noted.salts[0] + 1) & saltMask);
    if (!begunHere || noted.fileMayChange != 0)
        return begunHere;
    const std::array<std::uint64_t, 4> file = fileNow();
    if (file == noted.file)
        return true;
    // A copy of the file: a backup put back by hand holds other bytes. A note from before the bytes were noted knows
    // only a copy that keeps the file's time of change, to the nanosecond, as cp -a, a backup program or a move to
    // another disk does; a backup put back by hand was changed at another time.
    if (noted.contents == 0)
        return std::equal(file.begin() + sizeAt, file.end(), noted.file.begin() + sizeAt);
    return contentsOf(save_) == noted.contents;
}

void LogNote::settle(bool logMayBegin) {
    const auto salts = saltsOf(log_);
    const auto file = fileNow();
    keep({.mark = noteMark,
          .logMayBegin = !salts && logMayBegin,
          .salts = salts.value_or(std::array<std::uint64_t, 2>{}),
          .file = file,
          .contents = contentsNow(file)});
}

std::uint64_t LogNote::contentsNow(const std::array<std::uint64_t, 4>& file) const {
    // The game changes the file only while the note is unsettled, so its bytes are read again after that, or where the
    // file is not the one noted; the frames' writes in between read none of them.
    return kept_.contents != 0 && kept_.fileMayChange == 0 && kept_.file == file ? kept_.contents : contentsOf(save_);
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
