#include "engine/save/log_note.h"

#include "engine/save/database.h"
#include "engine/save/log_frames.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

/// Says that what follows is a note, where an older game has left the file empty.
constexpr std::uint64_t noteMark = 0x5343'5250'4c4f'4732;
/// That of a note of a game from before the file was noted block by block while it takes its log in. What follows its
/// record may be left from a later game's note.
constexpr std::uint64_t markOfBefore = 0x5343'5250'4c4f'4731;
constexpr std::size_t saltsOffset = 16;
constexpr std::size_t logHeaderBytes = 32;
constexpr std::uint64_t saltMask = 0xffff'ffff;
/// Where the size and the time of change begin in what identifies a file, after its device and inode.
constexpr std::size_t sizeAt = 2;
/// The smallest page, and a disk's sector: a page that a power cut stops halfway is the log's in some sectors and as it
/// was in the rest.
constexpr std::size_t blockBytes = 512;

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

std::optional<std::string> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// A fingerprint of the bytes (FNV-1a).
std::uint64_t fingerprintOf(std::string_view bytes) {
    constexpr std::uint64_t offsetBasis = 0xcbf2'9ce4'8422'2325;
    constexpr std::uint64_t prime = 0x100'0000'01b3;
    return std::accumulate(bytes.begin(), bytes.end(), offsetBasis, [](std::uint64_t sum, char byte) {
        return (sum ^ static_cast<unsigned char>(byte)) * prime;
    });
}

/// That of a file's bytes, zero where they could not be read.
std::uint64_t contentsOf(const std::optional<std::string>& bytes) {
    return bytes ? fingerprintOf(*bytes) : 0;
}

std::vector<std::uint64_t> blocksOf(std::string_view bytes) {
    std::vector<std::uint64_t> blocks;
    for (std::size_t at = 0; at < bytes.size(); at += blockBytes)
        blocks.push_back(fingerprintOf(bytes.substr(at, blockBytes)));
    return blocks;
}

/// Whether each block of the file is the log's or as it was before, as a checkpoint leaves it at any point: it copies
/// the log's pages over the file, which grows where they lie past its end, and at last cuts it to the log's size.
bool partlyTakenIn(std::string_view file, std::uint64_t bytesBefore, const std::vector<std::uint64_t>& before,
                   const CommittedPages& log) {
    const std::uint64_t bytesAfter = std::uint64_t{log.pages()} * log.pageBytes();
    if (file.size() < bytesBefore && file.size() != bytesAfter)
        return false;
    const auto isLogs = [&](std::size_t at, std::string_view block) {
        if (log.pageBytes() == 0)
            return false;
        const std::string_view page = log.page(static_cast<std::uint32_t>(at / log.pageBytes() + 1));
        return !page.empty() && page.substr(at % log.pageBytes(), block.size()) == block;
    };
    const auto asBefore = [&](std::size_t at, std::string_view block) {
        // Past the file's old end, a page that the log does not hold is a hole the checkpoint left.
        if (at / blockBytes >= before.size())
            return at >= bytesBefore && block.find_first_not_of('\0') == std::string_view::npos;
        return fingerprintOf(block) == before[at / blockBytes];
    };
    for (std::size_t at = 0; at < file.size(); at += blockBytes)
        if (const std::string_view block = file.substr(at, blockBytes); !isLogs(at, block) && !asBefore(at, block))
            return false;
    return true;
}

} // namespace

LogNote::LogNote(std::filesystem::path save, const SaveLock& lock)
    : save_(std::move(save)), log_(sibling(save_, "-wal")), lock_(lock),
      descriptor_(::open(lock.noteFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}

LogNote::~LogNote() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool LogNote::vouchesForLog() const {
    // A note of a game from before the save's contents were noted ends where they begin.
    constexpr auto shortestNote = static_cast<ssize_t>(offsetof(Record, contents));
    Record noted;
    const auto salts = saltsOf(log_);
    if (!salts || pread(descriptor_, &noted, sizeof noted, 0) < shortestNote ||
        (noted.mark != noteMark && noted.mark != markOfBefore))
        return true;
    if (noted.mark == markOfBefore)
        noted.takenLog = 0;
    const bool begunHere =
        noted.logMayBegin != 0 || *salts == noted.salts || (*salts)[0] == ((noted.salts[0] + 1) & saltMask);
    if (!begunHere)
        return false;
    if (noted.fileMayChange != 0)
        return takingIn(noted);
    const std::array<std::uint64_t, 4> file = fileNow();
    if (file == noted.file)
        return true;
    // A copy of the file: a backup put back by hand holds other bytes. A note from before the bytes were noted knows
    // only a copy that keeps the file's time of change, to the nanosecond, as cp -a, a backup program or a move to
    // another disk does; a backup put back by hand was changed at another time.
    if (noted.contents == 0)
        return std::equal(file.begin() + sizeAt, file.end(), noted.file.begin() + sizeAt);
    return contentsOf(lock_.readSave()) == noted.contents;
}

bool LogNote::takingIn(const Record& noted) const {
    // A game from before the file was noted block by block vouched for its log while the file could change, and so
    // does a note that could not be written whole.
    struct stat note {};
    const std::uint64_t noteBytes = fstat(descriptor_, &note) == 0 ? static_cast<std::uint64_t>(note.st_size) : 0;
    if (noted.takenLog == 0 || noteBytes < sizeof noted ||
        noted.blocks > (noteBytes - sizeof noted) / sizeof(std::uint64_t))
        return true;
    std::vector<std::uint64_t> before(noted.blocks);
    const auto blocksBytes = static_cast<ssize_t>(before.size() * sizeof(std::uint64_t));
    if (pread(descriptor_, before.data(), before.size() * sizeof(std::uint64_t), sizeof noted) != blocksBytes)
        return true;
    std::optional<std::string> log = bytesOf(log_);
    const std::optional<std::string> file = lock_.readSave();
    // The file being taken in stands beside the very log that it was taking in, and a copy of the two alike.
    return log && file && fingerprintOf(*log) == noted.takenLog &&
           partlyTakenIn(*file, noted.file[sizeAt], before, CommittedPages(std::move(*log)));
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
    return kept_.contents != 0 && kept_.fileMayChange == 0 && kept_.file == file ? kept_.contents
                                                                                 : contentsOf(lock_.readSave());
}

void LogNote::unsettle() {
    Record record = kept_;
    record.fileMayChange = 1;
    record.file = fileNow();
    const std::optional<std::string> file = lock_.readSave();
    const std::vector<std::uint64_t> blocks = file ? blocksOf(*file) : std::vector<std::uint64_t>{};
    record.takenLog = fingerprintOf(bytesOf(log_).value_or(std::string()));
    record.blocks = blocks.size();
    // A disk too full for the blocks still has room for the record where it was.
    if (!file || !keep(record, blocks))
        keep({.mark = record.mark,
              .logMayBegin = record.logMayBegin,
              .fileMayChange = 1,
              .salts = record.salts,
              .file = record.file,
              .contents = record.contents});
}

bool LogNote::keep(const Record& record, const std::vector<std::uint64_t>& blocks) {
    // A note that cannot be written leaves the older one, which at worst has a log of the game's kept aside unused.
    if (record == kept_)
        return true;
    std::string bytes(sizeof record + blocks.size() * sizeof(std::uint64_t), '\0');
    std::memcpy(bytes.data(), &record, sizeof record);
    const auto* hashes = reinterpret_cast<const char*>(blocks.data());
    std::copy(hashes, hashes + blocks.size() * sizeof(std::uint64_t), bytes.data() + sizeof record);
    if (pwrite(descriptor_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        return false;
    kept_ = record;
    return true;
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
