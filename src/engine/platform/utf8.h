#pragma once

#include <string_view>

namespace engine {

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
inline char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t kMalformed = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xc0) return kMalformed;

    int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    char32_t character = lead & (0x3f >> following);
    for (; following > 0; --following) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kMalformed;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace engine
