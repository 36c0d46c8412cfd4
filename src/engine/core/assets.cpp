/*
 * Finds the assets folder and numbers the paths in its manifest by their place in sorted order.
 * Both are worked out at first use and kept, so a manifest changed later goes unnoticed. `indexOf`
 * turns a path into its number, and `file` turns a number into a full path.
 */
#include "engine/core/assets.h"

#include "engine/core/error.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine::assets {

const std::filesystem::path& folder() {
    static const std::filesystem::path found = [] {
        // The caller owns this string, so it is freed with SDL_free; when it is null, the current
        // folder stands in.
        const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
        const std::filesystem::path programFolder = base ? base.get() : ".";
        const std::filesystem::path beside = programFolder / "assets";
        const std::filesystem::path installed = (programFolder / INSTALLED_ASSETS).lexically_normal();
        std::error_code ignored;
        return !is_directory(beside, ignored) && is_directory(installed, ignored) ? installed : beside;
    }();
    return found;
}

const std::vector<std::string>& list() {
    static const std::vector<std::string> paths = [] {
        const std::filesystem::path manifest = folder() / "manifest.txt";
        std::ifstream stream(manifest);
        if (!stream)
            throw Error("missing asset: " + manifest.string());
        // The one empty string sorts before every path and so keeps index 0; empty lines of the
        // manifest are dropped to leave it the only one.
        std::vector<std::string> lines(1);
        for (std::string line; std::getline(stream, line);)
            if (!line.empty())
                lines.push_back(line);
        std::ranges::sort(lines);
        return lines;
    }();
    return paths;
}

std::optional<int> indexOf(const std::string& path) {
    const auto found = std::ranges::lower_bound(list(), path);
    if (found == list().end() || *found != path)
        return std::nullopt;
    return static_cast<int>(found - list().begin());
}

std::filesystem::path file(int index) {
    // The index is not checked here, so it must lie within `list()`.
    return folder() / list()[static_cast<std::size_t>(index)];
}

void checkAllPresent() {
    std::error_code ignored;
    for (int index = 1; index < std::ssize(list()); ++index)
        if (!exists(file(index), ignored))
            throw Error("missing asset: " + file(index).string());
}

} // namespace engine::assets
