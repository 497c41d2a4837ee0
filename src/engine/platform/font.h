#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/platform/texture.h"

namespace engine {

/// A face at one size. It measures in design units and draws white text in real pixels. All text is UTF-8.
/// A font whose file is missing or damaged is reported as missed and has no glyphs.
class Font {
public:
    static constexpr const char* kDefaultFile = "fonts/default.ttf";

    /// A TrueType font. Fonts are loaded once and shared.
    static std::shared_ptr<Font> outline(const std::string& name, float size);
    /// A text `.fnt` font with its pages.
    static std::shared_ptr<Font> bitmap(const std::string& name);
    static void clearCache();
    /// Drops the rendered lines that no text shows.
    static void trimCache();

    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    virtual bool hasGlyph(char32_t character) const = 0;
    bool hasGlyphs(std::string_view text) const;
    float width(std::string_view line) const;

    /// Breaks the text at line feeds, at blanks and between Chinese characters so that no line exceeds the width.
    std::vector<std::string> wrap(std::string_view text, float maxWidth) const;

    /// One line, with that many pixels to the design unit on each axis. Null when there is nothing to draw.
    std::shared_ptr<Texture> render(const std::string& line, Point pixelsPerUnit);

protected:
    virtual float advance(char32_t character) const = 0;
    virtual Image draw(const std::string& line, Point pixelsPerUnit) const = 0;

private:
    size_t firstLineLength(std::string_view text, float maxWidth) const;

    std::map<std::tuple<std::string, float, float>, std::shared_ptr<Texture>> rendered_;
};

}  // namespace engine
