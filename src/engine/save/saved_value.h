#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using SavedValue = std::variant<std::int64_t, double, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

// A tool may have stored a value as another kind than the game's: what it means is read all the same.

/// Either kind of number, or a text that is a number and nothing else.
std::optional<double> numberIn(const SavedValue& value);
/// A text as it stands, or a number written out.
std::string textIn(const SavedValue& value);
/// A text that is not a number: a number written in its place would lose it.
bool onlyText(const SavedValue& value);

// For tools and tests that prepare or inspect a save that no game has open.

SavedValues readSave(const std::filesystem::path& file);
/// Adds to what the file holds, creating it if need be.
void writeSave(const std::filesystem::path& file, const SavedValues& values);

} // namespace engine
