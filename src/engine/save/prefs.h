#pragma once

#include <string>
#include <string_view>

/// The saved game. Reads come from memory, and a frame's writes reach the disk together or not at all.
/// A key that is absent reads as 0 or empty. One that holds another kind of value reads as what it means: a number
/// for a number or a text of one, a number's text for a text. A text that is no number reads as 0.
namespace engine::prefs {

bool has(std::string_view key);

int readInt(std::string_view key);
float readFloat(std::string_view key);
std::string readText(std::string_view key);

// Writing the value that is already there costs nothing.

void writeInt(std::string_view key, int value);
void writeFloat(std::string_view key, float value);
void writeText(std::string_view key, std::string_view value);

} // namespace engine::prefs
