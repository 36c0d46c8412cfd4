#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::assets {

/// The folder of built assets: beside the program, or where they were installed.
const std::filesystem::path& folder();

/// Every asset that the build made, by its path within the folder. The first is a blank, so that 0 can mean none.
const std::vector<std::string>& list();
std::optional<int> indexOf(const std::string& path);
std::filesystem::path file(int index);

/// Throws an `Error` that names the first asset that is not there.
void checkAllPresent();

} // namespace engine::assets
