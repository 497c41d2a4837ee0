/*
 * Measures, wraps and draws text with Cairo. Measuring and drawing both take their settings from
 * makePen, so a width found while wrapping also fits what is drawn later. wrapText cuts the text
 * into pieces with endOfWord and fills the lines by textWidth, while textShape places one line
 * through the canvas transform and copies Cairo's coverage into a mask.
 */
#include "art/draw/text.h"

#include <memory>
#include <string_view>

#include <cairo-ft.h>
#include <cairo.h>

namespace bake {
namespace {

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

constexpr size_t kWideCharacterBytes = 3;
// In UTF-8 the characters from U+3000 on, Chinese ones and their punctuation among them, begin
// with 0xe3 or more. An é (0xc3) stays below that and counts as part of a word.
constexpr unsigned char kFirstWideLead = 0xe3;
constexpr std::string_view kNeverBeginsLine = "，。、：；！？）」》";
constexpr std::string_view kNeverEndsLine = "（「《";

Owned<cairo_font_face_t> openFace(Face face) {
    const Owned<FcPattern> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(fontFile(face).c_str()));
    FcPatternAddInteger(pattern.get(), FC_INDEX, 0);
    return {cairo_ft_font_face_create_for_pattern(pattern.get()), cairo_font_face_destroy};
}

/// A Cairo context on a coverage surface of its own, set to write in the style.
Owned<cairo_t> makePen(const TextStyle& style, int width, int height) {
    // Opened at the first call and then shared by all pens. The order must match Face, whose value
    // is the index.
    static const std::array faces{openFace(Face::Plain), openFace(Face::Comic), openFace(Face::Slanted)};
    const Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height),
                                         cairo_surface_destroy);
    // The pen holds its own reference to the surface, which therefore outlives this function.
    Owned<cairo_t> pen(cairo_create(surface.get()), cairo_destroy);
    const Owned<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
    // Without hinting, outlines and advances scale evenly, so a width measured untransformed still
    // holds on a scaled canvas.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(pen.get(), options.get());
    cairo_set_font_face(pen.get(), faces[static_cast<size_t>(style.face)].get());
    cairo_set_font_size(pen.get(), style.size);
    cairo_set_antialias(pen.get(), style.smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(pen.get(), 2 * style.weight);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    return pen;
}

bool isWide(char lead) {
    return static_cast<unsigned char>(lead) >= kFirstWideLead;
}

bool isOneOf(std::string_view marks, const std::string& text, size_t at) {
    return at < text.size() && isWide(text[at]) && marks.find(text.substr(at, kWideCharacterBytes)) != marks.npos;
}

/// Where the piece that begins at `at`, and must stay on one line, ends.
size_t endOfWord(const std::string& text, size_t at) {
    // A blank belongs to the piece after it: "ab cd" gives "ab" and " cd". In a run of blanks this
    // step also ensures that the caller moves on.
    if (text[at] == ' ') ++at;
    while (isOneOf(kNeverEndsLine, text, at)) at += kWideCharacterBytes;
    if (at < text.size() && isWide(text[at])) {
        at += kWideCharacterBytes;
    } else {
        while (at < text.size() && text[at] != ' ' && text[at] != '\n' && !isWide(text[at])) ++at;
    }
    while (isOneOf(kNeverBeginsLine, text, at)) at += kWideCharacterBytes;
    return at;
}

}  // namespace

std::filesystem::path fontFile(Face face) {
    static constexpr std::array kFiles{PLAIN_FONT, COMIC_FONT, SLANTED_FONT};
    return kFiles[static_cast<size_t>(face)];
}

double textWidth(const std::string& text, const TextStyle& style) {
    cairo_text_extents_t extents{};
    cairo_text_extents(makePen(style, 1, 1).get(), text.c_str(), &extents);
    return extents.x_advance;
}

std::vector<std::string> wrapText(const std::string& text, const TextStyle& style, double width) {
    std::vector<std::string> lines(1);
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '\n') {
            lines.emplace_back();
            ++at;
            continue;
        }
        const std::string word = text.substr(at, endOfWord(text, at) - at);
        at += word.size();
        // An empty line takes a piece of any width, as the piece cannot be split further.
        if (lines.back().empty() || textWidth(lines.back() + word, style) <= width) {
            lines.back() += word;
        } else {
            lines.push_back(word.substr(word.starts_with(' ') ? 1 : 0));
        }
    }
    return lines;
}

Mask textShape(const Canvas& canvas, Point start, const std::string& text, const TextStyle& style) {
    const Transform place = canvas.transform * Transform::moved(start);
    // The box is drawn around the baseline alone, so it must grow by the letters' height and
    // weight, in canvas units.
    const double reach = (style.size + style.weight) * (place.across.length() + place.down.length());
    Mask mask(canvas.relevantPart(boxAround(std::array{place({}), place({textWidth(text, style), 0})}, reach)));
    const Box area = mask.area();

    const auto pen = makePen(style, area.width, area.height);
    // Subtracting the area's corner makes that corner pixel 0, 0 of the surface.
    const cairo_matrix_t matrix{place.across.x, place.across.y,          place.down.x,
                                place.down.y,   place.origin.x - area.x, place.origin.y - area.y};
    cairo_set_matrix(pen.get(), &matrix);
    cairo_move_to(pen.get(), 0, 0);
    cairo_text_path(pen.get(), text.c_str());
    // Keeps the path, which the stroke needs again.
    cairo_fill_preserve(pen.get());
    if (style.weight > 0) cairo_stroke(pen.get());

    cairo_surface_t* surface = cairo_get_target(pen.get());
    cairo_surface_flush(surface);
    const unsigned char* coverage = cairo_image_surface_get_data(surface);
    // Rows may be padded, so the stride can exceed the width.
    const int stride = cairo_image_surface_get_stride(surface);
    forEachPixel(area, [&](int x, int y) { mask.cover(x, y, coverage[(y - area.y) * stride + x - area.x]); });
    return mask;
}

}  // namespace bake
