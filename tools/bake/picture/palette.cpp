/*
 * Parses hex colours and loads the ramps, keyed by name, from the palette source. A wrong word
 * count, a bad colour or a repeated name is reported through the line it stands on.
 */
#include "picture/palette.h"

#include <charconv>

#include "core/source.h"

namespace bake {

std::optional<Colour> parseColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* last = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12x456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    // Six digits mean opaque: "#102030" becomes 0x102030ff, the same layout as eight digits.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [&](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return Colour{byte(24), byte(16), byte(8), byte(0)};
}

Palette::Palette(const std::filesystem::path& sources) {
    for (const Line& line : readLines(sources / "art/palette.txt")) {
        const auto words = line.words();
        if (words.size() != kToneCount + 1) line.fail("a ramp is a name and five colours");
        Ramp ramp;
        for (int tone = 0; tone < kToneCount; ++tone) {
            const auto colour = parseColour(words[tone + 1]);
            if (!colour) line.fail("expected a colour, found \"" + words[tone + 1] + "\"");
            ramp[tone] = *colour;
        }
        if (!ramps_.emplace(words[0], ramp).second) line.fail("there is already a ramp \"" + words[0] + "\"");
    }
}

const Ramp& Palette::ramp(const std::string& name) const {
    const auto found = ramps_.find(name);
    if (found == ramps_.end()) throw std::runtime_error("the palette has no ramp \"" + name + "\"");
    return found->second;
}

}  // namespace bake
