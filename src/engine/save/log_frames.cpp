/*
 * Finds the pages that finished transactions left in a SQLite write-ahead log held in memory. The
 * constructor checks the header, then walks the frames with a running checksum until one does not
 * fit, and `page` looks up what it found. A log with a bad header yields no pages.
 */
#include "engine/save/log_frames.h"

#include <array>
#include <numeric>
#include <utility>

namespace engine {

namespace {

/// The last bit says in which order the words of the checksums are read.
constexpr std::uint32_t logMagic = 0x377f'0682;
constexpr std::uint32_t logVersion = 3'007'000;
constexpr std::size_t headerBytes = 32;
constexpr std::size_t frameHeaderBytes = 24;
/// Where the header's salts and checksums begin; a frame's salts and checksums are at these less eight.
constexpr std::size_t saltsAt = 16;
constexpr std::size_t sumsAt = 24;
constexpr std::size_t frameSaltsAt = 8;
constexpr std::size_t frameSumsAt = 16;
constexpr std::uint32_t smallestPage = 512;
constexpr std::uint32_t largestPage = 65'536;

using Sums = std::array<std::uint32_t, 2>;

// The bytes 01 02 03 04 give 0x01020304 when `bigEndian` is true and 0x04030201 when not. The
// caller must make sure that four bytes are there.
std::uint32_t wordAt(std::string_view bytes, std::size_t at, bool bigEndian) {
    std::array<unsigned char, 4> word{};
    for (std::size_t index = 0; index < word.size(); ++index)
        word[index] = static_cast<unsigned char>(bytes[at + (bigEndian ? index : word.size() - 1 - index)]);
    return std::accumulate(word.begin(), word.end(), std::uint32_t{0},
                           [](std::uint32_t sum, unsigned char byte) { return sum << 8 | byte; });
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    return wordAt(bytes, at, true);
}

/// SQLite's checksum of the log, carried on over more of its bytes.
void addTo(Sums& sums, std::string_view bytes, bool bigEndian) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        // Each sum feeds the other, so the order of these two lines matters: from zero, the words
        // 1 and 2 give 1 and 3, then 3 and 4 give 7 and 14. Overflow wraps, as the format expects.
        sums[0] += wordAt(bytes, at, bigEndian) + sums[1];
        sums[1] += wordAt(bytes, at + 4, bigEndian) + sums[0];
    }
}

Sums sumsAtIn(std::string_view bytes, std::size_t at) {
    return {bigEndianAt(bytes, at), bigEndianAt(bytes, at + 4)};
}

} // namespace

CommittedPages::CommittedPages(std::string log) : log_(std::move(log)) {
    const std::string_view bytes = log_;
    // The size is tested before any byte is read. Setting the last bit on both sides lets either
    // byte order through.
    if (bytes.size() < headerBytes || (bigEndianAt(bytes, 0) | 1) != (logMagic | 1) ||
        bigEndianAt(bytes, 4) != logVersion)
        return;
    const std::uint32_t pageBytes = bigEndianAt(bytes, 8);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, but 1536 & 1535 is
    // 1024.
    if (pageBytes < smallestPage || pageBytes > largestPage || (pageBytes & (pageBytes - 1)) != 0)
        return;
    const bool bigEndian = (bigEndianAt(bytes, 0) & 1) != 0;
    Sums sums{};
    addTo(sums, bytes.substr(0, sumsAt), bigEndian);
    if (sums != sumsAtIn(bytes, sumsAt))
        return;
    pageBytes_ = pageBytes;
    std::map<std::uint32_t, std::size_t> uncommitted;
    for (std::size_t at = headerBytes; at + frameHeaderBytes + pageBytes <= bytes.size();
         at += frameHeaderBytes + pageBytes) {
        const std::string_view frame = bytes.substr(at, frameHeaderBytes);
        const std::uint32_t number = bigEndianAt(frame, 0);
        // Other salts mark a frame left over from an earlier use of the log.
        if (number == 0 || frame.substr(frameSaltsAt, 8) != bytes.substr(saltsAt, 8))
            break;
        // The sums carry on from the header through each frame, so a frame fits only if all before
        // it do. Its salts and own checksums are left out.
        addTo(sums, frame.substr(0, frameSaltsAt), bigEndian);
        addTo(sums, bytes.substr(at + frameHeaderBytes, pageBytes), bigEndian);
        if (sums != sumsAtIn(frame, frameSumsAt))
            break;
        uncommitted[number] = at + frameHeaderBytes;
        // Only a commit's frame gives the database's size in pages; frames after the last commit
        // stay in `uncommitted` and are dropped.
        if (const std::uint32_t pagesAfter = bigEndianAt(frame, 4); pagesAfter != 0) {
            pages_ = pagesAfter;
            // `merge` skips numbers already present, so the newer copy of a page wins over the
            // older.
            uncommitted.merge(pageAt_);
            pageAt_ = std::exchange(uncommitted, {});
        }
    }
}

std::string_view CommittedPages::page(std::uint32_t number) const {
    const auto found = pageAt_.find(number);
    // A later commit may have shrunk the database, leaving pages in the map that are past its end.
    if (number > pages_ || found == pageAt_.end())
        return {};
    return std::string_view(log_).substr(found->second, pageBytes_);
}

} // namespace engine
