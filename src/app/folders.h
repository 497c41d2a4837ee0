#pragma once

#include <filesystem>

namespace folders {

/// The pack beside the program, as in a build folder, or else where `cmake --install` puts it.
std::filesystem::path defaultPack();
bool holdsPack(const std::filesystem::path& folder);

/// The user's data folder for this game: in XDG_DATA_HOME when that is an absolute path, else in the user's home.
/// Empty when the user has no home.
std::filesystem::path defaultData();
/// The one file of settings and saved games.
std::filesystem::path storeFile(const std::filesystem::path& data);

}  // namespace folders
