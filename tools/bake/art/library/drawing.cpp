/*
 * Registers the procedures that draw. Shapes and text go one way: arguments are read by position,
 * turned into a mask for the canvas and filled with a paint through `draw`. Letter grids go
 * another: a legend maps letters to colours, the rows become an image, and the canvas stamps it.
 * Options that read as none get their defaults from `numberOr` and `choose`.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "art/draw/shapes.h"
#include "art/draw/text.h"
#include "art/library/library.h"

namespace bake {
namespace {

constexpr Point kHalfPixel{0.5, 0.5};
/// From this magnification on, a pixel is drawn as a square.
constexpr double kCoarse = 1.3;
constexpr double kBaseline = 0.85;
constexpr double kLeading = 1.3;

void draw(const Arguments& a, const Mask& shape, const Value& paint) {
    a.canvas().fill(shape, paint.paint());
}

/// Coordinates, singly or in lists, and after them a paint.
struct Path {
    std::vector<Point> points;
    Value paint;

    Path(const Value& given, Point shift) {
        const List items = flattened(given.list());
        // Two points and a paint make five items, and each further point adds two, so the count
        // must be odd. Of five items, 0 to 3 become points and item 4 the paint.
        if (items.size() < 5 || items.size() % 2 == 0) throw Mistake("expected two or more points and then a paint");
        for (size_t i = 1; i < items.size(); i += 2) {
            points.push_back(Point{items[i - 1].number(), items[i].number()} + shift);
        }
        paint = items.back();
    }
};

void drawStroke(const Arguments& a, bool smooth) {
    // Strokes run through pixel centres, so (2, 3) means (2.5, 3.5). drawPolygon passes no shift
    // and keeps its corners as given.
    const Path path(a[0], kHalfPixel);
    const double width = a[1].numberOr(1);
    const auto points = smooth ? smoothed(path.points, false) : path.points;
    draw(a, strokeShape(a.canvas(), points, width, a[2].numberOr(width)), path.paint);
}

void drawPolygon(const Arguments& a, bool smooth) {
    const Path path(a[0], {});
    draw(a, polygonShape(a.canvas(), smooth ? smoothed(path.points, true) : path.points), path.paint);
}

/// The last three arguments are the paint and the sector.
void drawEllipse(const Arguments& a, Point radii, std::optional<double> thickness = {}) {
    // Counting from the end serves the circle, ellipse and ring alike. For a circle last is 5, so
    // the paint is a[3] and the sector a[4] and a[5]. This needs values to hold an entry for
    // optional arguments that are left out too.
    const size_t last = a.values.size() - 1;
    const Ellipse ellipse{a.point(0), radii, thickness, a[last - 1].numberOr(0), a[last].numberOr(360)};
    draw(a, ellipseShape(a.canvas(), ellipse), a[last - 2]);
}

using Legend = std::map<char, Colour>;

/// One letter takes a ramp's body tone, five take all, and two to four count up from the shadow.
void addToLegend(Legend& legend, std::string_view letters, const Value& value) {
    if (letters.size() > kToneCount) throw Mistake(inQuotes(letters) + " has more letters than a ramp has tones");
    // With two to four letters the count starts at tone 1: `abc` gets tones 1, 2 and 3. Four
    // letters end at tone 4, the last one.
    int tone = letters.size() == 1 ? kBodyTone : letters.size() == kToneCount ? 0 : 1;
    // `none` is handled here because ramp() would refuse it.
    for (const char letter : letters) legend[letter] = value.isNone() ? Colour{} : value.ramp()[tone++];
}

Image readGrid(const List& rows, const Legend& legend) {
    size_t width = 0;
    // Rows may differ in length, because the scanner drops the blanks at their ends. The longest
    // sets the width.
    for (const Value& row : rows) width = std::max(width, row.text().size());
    Image image(static_cast<int>(width), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        for (const char letter : rows[y].text()) {
            if (!legend.contains(letter)) throw Mistake("no colour is given for " + inQuotes({&letter, 1}));
            image.at(x++, y) = legend.at(letter);
        }
    }
    return image;
}

/// Which of the choices a text names: the first, if it is left out.
int choose(const Value& word, std::initializer_list<std::string_view> choices) {
    if (word.isNone()) return 0;
    const auto* found = std::ranges::find(choices, word.text());
    if (found == choices.end()) throw Mistake(inQuotes(word.text()) + " is not among the choices");
    // The order of the choices matters to callers: readStyle turns the index into a Face and
    // addText into an alignment.
    return static_cast<int>(found - choices.begin());
}

/// From a size and the font after it.
TextStyle readStyle(const Arguments& a, size_t index) {
    return {.face = static_cast<Face>(choose(a[index + 1], {"plain", "comic", "slanted"})),
            .size = a[index].numberOr(TextStyle().size)};
}

}  // namespace

void Library::addShapes() {
    command("fill paint", [](const Arguments& a) {
        Mask all(a.canvas().area());
        forEachPixel(all.area(), [&](int x, int y) { all.cover(x, y); });
        draw(a, all, a[0]);
    });
    command("pixel x y paint", [](const Arguments& a) {
        const Point centre = a.point(0) + kHalfPixel;
        const Canvas& canvas = a.canvas();
        const bool coarse = canvas.transform.magnification() >= kCoarse;
        // At low magnification the pixel is a stroke of width 1 from its centre to itself.
        draw(a, coarse ? rectangleShape(canvas, a.point(0), {1, 1}) : strokeShape(canvas, {centre, centre}, 1, 1),
             a[2]);
    });
    command("rect x y width height paint round?", [](const Arguments& a) {
        draw(a, rectangleShape(a.canvas(), a.point(0), a.point(2), a[5].numberOr(0)), a[4]);
    });
    command("circle x y radius paint from? to?", [](const Arguments& a) {
        drawEllipse(a, {a.number(2), a.number(2)});
    });
    command("ellipse x y rx ry paint from? to?", [](const Arguments& a) { drawEllipse(a, a.point(2)); });
    command("ring x y rx ry thickness paint from? to?",
            [](const Arguments& a) { drawEllipse(a, a.point(2), a.number(4)); });
    command("limb x0 y0 x1 y1 width0 width1 paint", [](const Arguments& a) {
        draw(a, strokeShape(a.canvas(), {a.point(0), a.point(2)}, a.number(4), a.number(5)), a[6]);
    });
    command("line path... width? taper?", [](const Arguments& a) { drawStroke(a, false); });
    command("curve path... width? taper?", [](const Arguments& a) { drawStroke(a, true); });
    command("polygon path...", [](const Arguments& a) { drawPolygon(a, false); });
    command("blob path...", [](const Arguments& a) { drawPolygon(a, true); });
}

void Library::addPixels() {
    // The entry `ink` must have been added before this runs. The lambda keeps its own copy of the
    // value.
    const Value ink = *findField(entries_, "ink");
    command("pixels place_and_grid... ...legend", [ink](const Arguments& a) {
        const List& given = a[0].list();
        if (given.size() != 3 && given.size() != 4) throw Mistake("pixels needs x, y, perhaps a ramp, and a grid");
        Legend legend{{'.', {}}, {' ', {}}, {'#', ink.colour()}};
        // With four items the third is a ramp, and the digits 0 to 4 stand for its tones.
        if (given.size() == 4) addToLegend(legend, "01234", given[2]);
        for (const Field& entry : a[1].record()) addToLegend(legend, entry.name, entry.value);
        a.canvas().stamp(readGrid(given.back().list(), legend), {given[0].number(), given[1].number()});
    });
}

void Library::addText() {
    function("text x y words paint size? font? align? width? weight? crisp? leading?", [](const Arguments& a) {
        TextStyle style = readStyle(a, 4);
        style.weight = a[8].numberOr(0);
        style.smooth = !a[9].isTrue();
        // The three words give 0, 0.5 and 1, the share of its own width by which a line moves
        // left.
        const double alignment = choose(a[6], {"left", "centre", "right"}) / 2.0;
        const double lineHeight = style.size * a[10].numberOr(kLeading);
        double height = 0;
        for (const auto& line : wrapText(a[2].describe(), style, a[7].numberOr(std::numeric_limits<double>::max()))) {
            // At size 20 the line height is 20 * 1.3 = 26, and the first two baselines lie 17 and
            // 43 below the given point. Only the offset is rounded, not height, so rounding errors
            // do not add up over the lines.
            const Point offset{-textWidth(line, style) * alignment, std::round(height + style.size * kBaseline)};
            draw(a, textShape(a.canvas(), a.point(0) + offset, line, style), a[3]);
            height += lineHeight;
        }
        // The height of all lines together, from which a source can work out where the text ends.
        return height;
    });
    function("text_width words size? font?",
             [](const Arguments& a) { return textWidth(a[0].describe(), readStyle(a, 1)); });
}

}  // namespace bake
