/*
 * Makes the fonts that the game loads: bitmap fonts drawn here, and outline fonts copied with
 * their licences. For a bitmap font, each character from space to tilde is drawn on an oversized
 * image, the atlas trims and places these images, and a text description records where each one
 * went and how it sits on its line. Glyphs and atlas entries are matched by position alone, so
 * both loops over the letters must run in the same order.
 */
#include "art/output/fonts.h"

#include <cmath>
#include <sstream>

#include "art/draw/text.h"
#include "art/output/atlas.h"
#include "picture/encode.h"

namespace bake {
namespace {

constexpr char kFirstGlyph = ' ';
constexpr char kLastGlyph = '~';

/// White letters, which the game tints, in a dark rim that keeps them legible on any map.
struct BitmapFont {
    // Serves as the file stem, the face name and the name of the page's picture.
    const char* name;
    int lineHeight;
    int baseline;
    TextStyle style;
    // Added to the weight of the style for the dark letter underneath.
    double rim;
    // Extra space for each letter, half of it in front.
    double tracking;
};

// clang-format off
constexpr BitmapFont kBitmapFonts[] = {
    {"futura-48",    48, 37, {Face::Plain, 38, 1.2}, 3,   2},
    {"konqa32",      32, 27, {Face::Comic, 33, 0.9}, 2.5, 1.5},
    {"helvetica-32", 32, 26, {Face::Plain, 28, 0.9}, 2.5, 3},
};
// clang-format on

/// The glyph's line begins one line height from the left and top of the image.
Image drawGlyph(const BitmapFont& font, const std::string& letter, const Palette& palette) {
    // The spare line height on each side leaves room for rims and strokes that reach outside the
    // line.
    Canvas canvas(3 * font.lineHeight, 3 * font.lineHeight);
    const Point start{font.lineHeight + font.tracking / 2, static_cast<double>(font.lineHeight + font.baseline)};
    TextStyle rimmed = font.style;
    rimmed.weight += font.rim;
    // The heavier dark letter goes first. The white one then covers its middle, and what still
    // shows is the rim.
    canvas.fill(textShape(canvas, start, letter, rimmed), flatPaint(palette.ramp("ink").front()));
    canvas.fill(textShape(canvas, start, letter, font.style), flatPaint({255, 255, 255, 255}));
    return canvas.top().image;
}

void bakeBitmapFont(const Job& job, const BitmapFont& font, const Palette& palette) {
    const std::string stem = std::string("fonts/") + font.name;
    // The description stands for the pair: if it is not wanted, the picture is not written either.
    if (!job.wants(stem + ".fnt")) return;
    std::vector<Image> glyphs;
    for (char letter = kFirstGlyph; letter <= kLastGlyph; ++letter)
        glyphs.push_back(drawGlyph(font, {letter}, palette));
    const Atlas atlas = packAtlas(glyphs);

    std::ostringstream out;
    out << "info face=\"" << font.name << "\" size=" << font.lineHeight << "\ncommon lineHeight=" << font.lineHeight
        << " base=" << font.baseline << " scaleW=" << atlas.page.width() << " scaleH=" << atlas.page.height()
        << " pages=1\npage id=0 file=\"" << font.name << ".png\"\nchars count=" << glyphs.size() << '\n';
    for (char letter = kFirstGlyph; letter <= kLastGlyph; ++letter) {
        const auto [kept, place] = atlas.entries[letter - kFirstGlyph];
        // Takes away the border that drawGlyph put around the line. In a font 48 high, a glyph
        // kept from x = 50 gets an xoffset of 2. A space draws nothing that could be measured from
        // that border, so its offset is left as it is.
        const int margin = letter == ' ' ? 0 : font.lineHeight;
        // The advance is measured with the plain style, so the rim does not push letters apart and
        // neighbouring rims may overlap.
        out << "char id=" << int{letter} << " x=" << place.x << " y=" << place.y << " width=" << place.width
            << " height=" << place.height << " xoffset=" << kept.x - margin << " yoffset=" << kept.y - margin
            << " xadvance=" << std::lround(textWidth({letter}, font.style) + font.tracking) << " page=0 chnl=15\n";
    }
    job.write(stem + ".fnt", out.str());
    job.write(stem + ".png", encodePng(atlas.page));
}

}  // namespace

void bakeFonts(const Job& job) {
    const Palette palette(job.sources);
    for (const BitmapFont& font : kBitmapFonts) bakeBitmapFont(job, font, palette);

    const std::pair<std::string, std::filesystem::path> copies[] = {
        {"fonts/default.ttf", fontFile(Face::Plain)},      {"fonts/Marker Felt.ttf", fontFile(Face::Comic)},
        {"licences/wqy-microhei.txt", PLAIN_FONT_LICENCE}, {"licences/comic-neue.txt", COMIC_FONT_LICENCE},
        {"licences/apache-2.0.txt", APACHE_LICENCE},
    };
    for (const auto& [name, source] : copies) {
        if (!job.wants(name)) continue;
        // Copied over the old one, a font would shrink under a game that is playing from the pack.
        replaceWhole(job.output(name), [&](const std::filesystem::path& draft) {
            // Without this option the copy would fail if a file already stood at the draft's path.
            copy_file(source, draft, std::filesystem::copy_options::overwrite_existing);
        });
    }
}

}  // namespace bake
