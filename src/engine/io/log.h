#pragma once

#include <string>

namespace engine::log {

/// One line on stderr for the player to read.
void warn(const std::string& message);

/// One line on stderr for developers. Optimised builds drop it.
void debug(const std::string& tag, const std::string& message);

}  // namespace engine::log
