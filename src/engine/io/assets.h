#pragma once

#include <filesystem>
#include <set>
#include <string>

/// Where the asset pack is, and what was asked of it in vain.
namespace engine::assets {

/// Also forgets what was missed.
void setRoot(const std::filesystem::path& root);

/// The full path of an asset such as "sound/ban.ogg".
std::filesystem::path path(const std::string& name);

/// The name of an asset that another one refers to by a relative path.
std::string beside(const std::string& name, const std::string& relativeName);

/// Notes that an asset is missing or damaged, and says so on stderr the first time.
void reportMissed(const std::string& name, const std::string& reason);

const std::set<std::string>& missed();

}  // namespace engine::assets
