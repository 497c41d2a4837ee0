#pragma once

#include <string>

/// A dictionary of texts, filled from property lists.
namespace engine::configuration {

/// Adds the entries of an asset such as "dialog.plist": those of its "data" dictionary if it has one, else its own.
/// A missing or damaged file is reported as missed.
void load(const std::string& name);

/// The entry, or an empty text.
const std::string& get(const std::string& key);

void clear();

}  // namespace engine::configuration
