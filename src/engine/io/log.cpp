/*
 * Writes messages to stderr, one line each; debug lines go through warn, and NDEBUG compiles them
 * out.
 */
#include "engine/io/log.h"

#include <cstdio>

namespace engine::log {

void warn(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

void debug([[maybe_unused]] const std::string& tag, [[maybe_unused]] const std::string& message) {
#ifndef NDEBUG
    warn("[" + tag + "] " + message);
#endif
}

}  // namespace engine::log
