#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What SQLite takes from a write-ahead log into its file: each page as the log's last whole commit left it. Frames
/// after that commit, or whose checksums fail, are none of it, as SQLite reads a log that a kill has cut short.
class CommittedPages {
public:
    /// Nothing, where the log's header is not a whole one.
    explicit CommittedPages(std::string log);

    std::uint32_t pageBytes() const { return pageBytes_; }
    /// The file's size in pages after that commit, which a checkpoint that goes through cuts it to.
    std::uint32_t pages() const { return pages_; }
    /// The page by its number from 1, empty where a checkpoint copies nothing there.
    std::string_view page(std::uint32_t number) const;

private:
    std::string log_;
    std::uint32_t pageBytes_ = 0;
    std::uint32_t pages_ = 0;
    /// Where each page begins in the log.
    std::map<std::uint32_t, std::size_t> pageAt_;
};

} // namespace engine
