#pragma once

#include <filesystem>
#include <string>

/// Runs statements on a file as another program would, to make a save that the game itself would never write.
void runSql(const std::filesystem::path& file, const std::string& statements);
