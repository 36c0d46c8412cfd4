#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

using SavedValue = std::variant<std::int64_t, double, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

// For tools and tests that prepare or inspect a save that no game has open.

SavedValues readSave(const std::filesystem::path& file);
/// Adds to what the file holds, creating it if need be.
void writeSave(const std::filesystem::path& file, const SavedValues& values);

} // namespace engine
