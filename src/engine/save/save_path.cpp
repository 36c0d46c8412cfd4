#include "engine/save/save_path.h"

#include "engine/core/error.h"
#include "engine/save/save_trouble.h"

#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// What is found at a save's path, where that is neither a file nor nothing at all.
std::string oddKind(fs::file_type type) {
    switch (type) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
        return "";
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    default:
        return "of an unknown kind";
    }
}

std::string cannotUse(const fs::path& file) {
    return "cannot use the save \"" + file.string() + "\": ";
}

} // namespace

fs::path farEnd(const fs::path& file) {
    // Links that lead round in a circle are turned away before this is asked.
    constexpr int mostLinks = 40;
    std::error_code error;
    fs::path end = absolute(file, error);
    if (error)
        return file;
    for (int link = 0; link < mostLinks && is_symlink(symlink_status(end, error)) && !exists(end, error); ++link) {
        const fs::path target = read_symlink(end, error);
        if (error)
            break;
        end = end.parent_path() / target;
    }
    return end;
}

void checkSavePath(const fs::path& file) {
    std::error_code error;
    const fs::file_status found = status(file, error);
    if (error.value() == ELOOP)
        throw Error(cannotUse(file) + "its symbolic links lead round in a circle");
    if (error && found.type() != fs::file_type::not_found)
        throw Error(cannotUse(file) + error.message());
    if (!file.has_filename())
        throw Error(cannotUse(file) + "it is not a file");
    // A link to a save yet to be made has it made at its far end, where a folder has to be waiting for it.
    if (found.type() == fs::file_type::not_found && is_symlink(symlink_status(file, error)) &&
        !is_directory(farEnd(file).parent_path(), error))
        throw Error(cannotUse(file) + "its symbolic link leads into a folder that is not there");
    if (const std::string kind = oddKind(found.type()); !kind.empty())
        throw Error(cannotUse(file) + "it is " + kind + ", not a file");
}

void refuseSave(const fs::path& file, const fs::filesystem_error& failure) {
    // The file system's own words name the call that failed, which tells a player nothing.
    const fs::path& where = failure.path1();
    std::error_code unknown;
    const bool elsewhere = !where.empty() && where != file && !equivalent(where, file, unknown);
    const int systemError = failure.code().value();
    const std::string reason = reasonOf(troubleOfSystemError(systemError), systemError, elsewhere ? where : file);
    throw Error(cannotUse(file) + reason + (elsewhere ? " (at \"" + where.string() + "\")" : ""));
}

} // namespace engine
