#pragma once

#include <string_view>

namespace engine {

/// Whether the statement that made a table reads as `shape` does to SQLite, whatever its spacing, comments, letter
/// case and quoting of names. A name quoted in `shape` may be written with or without quotes; a word that is not
/// quoted there must stand unquoted, as a keyword does.
bool sameShape(std::string_view statement, std::string_view shape);

} // namespace engine
