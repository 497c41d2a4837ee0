/*
 * Shares fonts by name and size, breaks text into lines and keeps rendered lines as textures. A
 * font is loaded on first request and stays in a global map until that is cleared; a file that
 * fails to load leaves a blank font there. Wrapping sums the advances of the characters, while
 * rendering goes through the font's own drawing and a per-font cache that can be trimmed of lines
 * nobody else holds.
 */
#include "engine/platform/font.h"

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/platform/font_loaders.h"
#include "engine/platform/utf8.h"

namespace engine {
namespace {

constexpr size_t kRenderedLinesKept = 256;

class BlankFont : public Font {
public:
    float lineHeight() const override { return 0; }
    bool hasGlyph(char32_t) const override { return false; }

protected:
    float advance(char32_t) const override { return 0; }
    Image draw(const std::string&, Point) const override { return {}; }
};

std::map<std::pair<std::string, float>, std::shared_ptr<Font>>& fonts() {
    static std::map<std::pair<std::string, float>, std::shared_ptr<Font>> instance;
    return instance;
}

template <class Load>
std::shared_ptr<Font> cached(const std::string& name, float size, Load load) {
    std::shared_ptr<Font>& font = fonts()[{name, size}];
    try {
        if (!font) font = load();
    } catch (const FileError& error) {
        assets::reportMissed(name, error.what());
        // The blank font takes the slot, so a failed file is reported once and not tried again
        // until the cache is cleared.
        font = std::make_shared<BlankFont>();
    }
    return font;
}

/// A rendered line that no text holds.
constexpr auto kUnshown = [](const auto& renderedLine) { return renderedLine.second.use_count() <= 1; };

bool isChinese(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The space is listed here so that a break falls after a run of spaces, never inside it.
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)]，。、！？：；）》」』】”’…—";
    constexpr std::u32string_view kNeverLast = U"([（《「『【“‘";
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before == ']' || isChinese(before) || isChinese(after);
}

}  // namespace

std::shared_ptr<Font> Font::outline(const std::string& name, float size) {
    return cached(name, size, [&] { return loadOutlineFont(name, size); });
}

std::shared_ptr<Font> Font::bitmap(const std::string& name) {
    return cached(name, 0, [&] { return loadBitmapFont(name); });
}

void Font::clearCache() {
    fonts().clear();
}

void Font::trimCache() {
    for (const auto& [key, font] : fonts()) std::erase_if(font->rendered_, kUnshown);
}

bool Font::hasGlyphs(std::string_view text) const {
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character != '\n' && !hasGlyph(character)) return false;
    }
    return true;
}

float Font::width(std::string_view line) const {
    float width = 0;
    while (!line.empty()) width += advance(takeCharacter(line));
    return width;
}

size_t Font::firstLineLength(std::string_view text, float maxWidth) const {
    size_t lastBreak = 0;
    char32_t previous = 0;
    float width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t offset = text.size() - rest.size();
        const char32_t character = takeCharacter(rest);
        if (character == '\n') return offset + 1;
        if (mayBreakBetween(previous, character)) lastBreak = offset;
        width += advance(character);
        // Spaces may overhang the width, and the first character is always taken so that wrapping
        // moves on. With 10 units a character and a width of 40, "ab cd" overflows at "d" and
        // breaks at 3, after the space.
        if (width > maxWidth && character != ' ' && offset > 0) return lastBreak > 0 ? lastBreak : offset;
        previous = character;
    }
    return text.size();
}

std::vector<std::string> Font::wrap(std::string_view text, float maxWidth) const {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, firstLineLength(text, maxWidth));
        text.remove_prefix(line.size());
        // For a line of spaces alone the search gives npos, and adding 1 wraps it to 0, so an
        // empty line is kept.
        lines.emplace_back(line.substr(0, line.find_last_not_of(" \n") + 1));
    }
    return lines;
}

std::shared_ptr<Texture> Font::render(const std::string& line, Point pixelsPerUnit) {
    const std::tuple key{line, pixelsPerUnit.x, pixelsPerUnit.y};
    if (const auto known = rendered_.find(key); known != rendered_.end()) return known->second;
    // The limit is soft: lines still in use stay, so the cache may grow beyond it.
    if (rendered_.size() >= kRenderedLinesKept) {
        std::erase_if(rendered_, kUnshown);
    }
    Image image = draw(line, pixelsPerUnit);
    // An empty image is stored as null, so the line is not drawn again while the entry lasts.
    return rendered_[key] = image.pixels.empty() ? nullptr : std::make_shared<Texture>(std::move(image));
}

}  // namespace engine
