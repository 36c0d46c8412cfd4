#pragma once

#include <filesystem>

namespace engine {

/// Throws `Error`, naming the path, where what is found there is no file to keep a save in (a folder, a pipe, a
/// device, a loop of symbolic links, a link into a folder that is not there). Nothing is opened, as a pipe would wait
/// for a writer for ever.
void checkSavePath(const std::filesystem::path& file);
/// Where the file is, or is to be made: for a symbolic link to a file that is not there yet, the far end of the link.
std::filesystem::path farEnd(const std::filesystem::path& file);

/// Throws `Error` with a sentence of the failure, for a save that the file system would not let the game open.
[[noreturn]] void refuseSave(const std::filesystem::path& file, const std::filesystem::filesystem_error& failure);

} // namespace engine
