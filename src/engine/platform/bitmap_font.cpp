/*
 * Loads a font from a text description and the page images it names, and draws lines of text with
 * it into new images. The constructor reads the description line by line through `FontLine` and
 * fills the line height, pages and glyphs, which the other methods only read. Text is composed at
 * the font's own size, and the finished picture is scaled once at the end.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/platform/canvas.h"
#include "engine/platform/font_loaders.h"
#include "engine/platform/utf8.h"

namespace engine {
namespace {

/// Far above the description of any sheet of glyphs; a larger file is refused unread.
constexpr size_t kLargestFontFile = size_t{1} << 20;

/// One line of a `.fnt` file: a word, then `key=value` pairs.
class FontLine {
public:
    FontLine(std::string text, std::filesystem::path file) : text_(std::move(text)), file_(std::move(file)) {}

    // The space after the word keeps "char" from matching a "chars" line.
    bool is(const std::string& word) const { return text_.starts_with(word + " "); }

    // An absent key gives an empty text, which `from_chars` refuses, so a number that is asked for
    // must be there. Reading stops at the first character that is no digit: "12 y=3" gives 12.
    int number(const std::string& key, int lowest = -kLimit, int highest = kLimit) const {
        const std::string_view text = after(key + "=");
        int value = 0;
        const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
        if (error != std::errc{} || value < lowest || value > highest) throw FileError(file_, "bad \"" + key + "\"");
        return value;
    }

    // Unlike in `number`, an absent key is no error here and gives an empty text.
    std::string quoted(const std::string& key) const {
        const std::string_view text = after(key + "=\"");
        return std::string(text.substr(0, text.find('"')));
    }

private:
    static constexpr int kLimit = 4096;

    // The leading space keeps "x=" from being found at the end of a longer key. The view points
    // into `text_`, so it must not outlive this object.
    std::string_view after(const std::string& start) const {
        const size_t at = text_.find(" " + start);
        return std::string_view(text_).substr(at == std::string::npos ? text_.size() : at + 1 + start.size());
    }

    std::string text_;
    std::filesystem::path file_;
};

class BitmapFont : public Font {
public:
    explicit BitmapFont(const std::string& name) {
        const auto file = assets::path(name);
        std::istringstream lines(readFile(file, kLargestFontFile));
        for (std::string text; std::getline(lines, text);) {
            const FontLine line(text, file);
            if (line.is("common")) lineHeight_ = line.number("lineHeight", 1);
            // Pages are numbered by the order of their lines and must come before the glyphs that
            // use them: `addGlyph` checks a page number against those loaded so far.
            if (line.is("page")) pages_.push_back(Image::load(assets::path(assets::beside(name, line.quoted("file")))));
            if (line.is("char")) addGlyph(line);
        }
        if (lineHeight_ == 0 || glyphs_.empty()) throw FileError(file, "not a bitmap font");
    }

    float lineHeight() const override { return static_cast<float>(lineHeight_); }
    bool hasGlyph(char32_t character) const override { return glyphs_.contains(character); }

protected:
    // A missing glyph takes no room, in step with `draw`, which skips it.
    float advance(char32_t character) const override {
        return hasGlyph(character) ? static_cast<float>(glyphs_.at(character).advance) : 0;
    }

    Image draw(const std::string& line, Point pixelsPerUnit) const override {
        // Glyphs may reach out of their cells; an equal margin all round keeps the line centred.
        const int margin = lineHeight_ / 8;
        Image image = Image::blank(static_cast<int>(width(line)) + 2 * margin, lineHeight_ + 2 * margin);
        int pen = margin;
        for (std::string_view rest = line; !rest.empty();) {
            const auto glyph = glyphs_.find(takeCharacter(rest));
            if (glyph == glyphs_.end()) continue;
            put(glyph->second, image, pen, margin);
            pen += glyph->second.advance;
        }
        const auto scaled = [](int length, float by) {
            return static_cast<int>(std::lround(static_cast<float>(length) * by));
        };
        return image.resampled(scaled(image.width, pixelsPerUnit.x), scaled(image.height, pixelsPerUnit.y));
    }

private:
    struct Glyph {
        int page;
        PixelRect source;
        int xOffset;
        int yOffset;
        int advance;
    };

    // The glyph must lie inside its page: on one 256 wide, a glyph at x 240 may be at most 16
    // wide, and an x past the edge leaves no width that passes. A repeated id replaces the earlier
    // glyph.
    void addGlyph(const FontLine& line) {
        constexpr int kLastCharacter = 0x10ffff;
        const int page = line.number("page", 0, static_cast<int>(pages_.size()) - 1);
        const int x = line.number("x", 0);
        const int y = line.number("y", 0);
        const PixelRect source{x, y, line.number("width", 0, pages_[page].width - x),
                               line.number("height", 0, pages_[page].height - y)};
        glyphs_[line.number("id", -1, kLastCharacter)] = {page, source, line.number("xoffset"), line.number("yoffset"),
                                                          line.number("xadvance", 0)};
    }

    // Cuts the glyph to the image. With the pen at 4 and an offset of -6, `box.x` is -2, so column
    // 0 of the image shows the glyph's third column.
    void put(const Glyph& glyph, Image& image, int penX, int penY) const {
        const PixelRect box{penX + glyph.xOffset, penY + glyph.yOffset, glyph.source.width, glyph.source.height};
        const PixelRect shown = box.intersection({0, 0, image.width, image.height});
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            for (int x = shown.x; x < shown.x + shown.width; ++x) {
                // Where outlines overlap, the more opaque pixel wins, and then the brighter.
                const uint32_t pixel = pages_[glyph.page].at(glyph.source.x + x - box.x, glyph.source.y + y - box.y);
                image.at(x, y) = std::max(image.at(x, y), pixel);
            }
        }
    }

    int lineHeight_ = 0;
    std::vector<Image> pages_;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace

std::shared_ptr<Font> loadBitmapFont(const std::string& name) {
    return std::make_shared<BitmapFont>(name);
}

}  // namespace engine
