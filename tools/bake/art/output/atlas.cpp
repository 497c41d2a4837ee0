/*
 * Packs images into one page and records where each one ended up. Images are first cropped to what
 * is drawn, and equal pieces are stored once. The pieces are then laid out in rows at several
 * widths, the smallest layout wins, and each piece is copied with its border. Entries keep the
 * order of the images given.
 */
#include "art/output/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "art/draw/geometry.h"

namespace bake {
namespace {

/// Each piece's edge is repeated this far outwards, so that a stretched frame never shows its neighbour.
constexpr int kPadding = 1;
constexpr int kWidthsTried = 12;

// Places are indexed by piece, not by the order of laying, and leave out the padding.
struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Box> places;
};

/// Lays the pieces in rows, in the given order.
Layout shelve(const std::vector<Image>& pieces, const std::vector<size_t>& order, int rowWidth) {
    Layout layout{.places = std::vector<Box>(pieces.size())};
    int x = 0, y = 0;
    for (const size_t index : order) {
        const int width = pieces[index].width() + 2 * kPadding, height = pieces[index].height() + 2 * kPadding;
        // A new row starts below the tallest piece so far. A piece wider than the row is still
        // placed, and the page widens to hold it.
        if (x + width > rowWidth) {
            x = 0;
            y = layout.height;
        }
        layout.places[index] = grown({x, y, width, height}, -kPadding);
        x += width;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + height);
    }
    return layout;
}

/// The smallest of several layouts that are roughly square.
Layout tightestLayout(const std::vector<Image>& pieces) {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    // Pieces of similar height share a row, which wastes less space. The stable sort keeps ties in
    // their given order.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return pieces[index].height(); });
    double area = 0;
    for (const Image& piece : pieces) area += (piece.width() + 2 * kPadding) * (piece.height() + 2 * kPadding);

    std::vector<Layout> layouts;
    for (int i = 0; i < kWidthsTried; ++i) {
        // Tries widths from 0.85 to about 1.31 times the side of a square of that area: 85 to 130
        // pixels for an area of 10000.
        layouts.push_back(shelve(pieces, order, static_cast<int>(std::sqrt(area) * (0.85 + 0.5 * i / kWidthsTried))));
    }
    return std::ranges::min(layouts, {}, [](const Layout& layout) { return layout.width * layout.height; });
}

void copyPadded(Image& page, const Image& piece, Box place) {
    forEachPixel(grown(place, kPadding), [&](int x, int y) {
        // Clamping makes pixels in the border take the nearest edge pixel of the piece.
        page.at(x, y) =
            piece.at(std::clamp(x - place.x, 0, place.width - 1), std::clamp(y - place.y, 0, place.height - 1));
    });
}

}  // namespace

Atlas packAtlas(const std::vector<Image>& images) {
    Atlas atlas;
    std::vector<Image> pieces;
    std::vector<size_t> pieceOf;
    for (const Image& image : images) {
        const Box drawn = image.bounds();
        // A blank image keeps one pixel, so that it still has a piece and a place.
        const Box kept = drawn.width > 0 ? drawn : Box{0, 0, 1, 1};
        Image piece = image.cropped(kept);
        const auto alike = std::ranges::find(pieces, piece);
        // For a new piece the search ends at the current size, which is the index it gets when
        // pushed next.
        pieceOf.push_back(alike - pieces.begin());
        if (alike == pieces.end()) pieces.push_back(std::move(piece));
        atlas.entries.push_back({kept});
    }

    const Layout layout = tightestLayout(pieces);
    atlas.page = Image(layout.width, layout.height);
    for (size_t i = 0; i < pieces.size(); ++i) copyPadded(atlas.page, pieces[i], layout.places[i]);
    for (size_t i = 0; i < images.size(); ++i) atlas.entries[i].onPage = layout.places[pieceOf[i]];
    return atlas;
}

}  // namespace bake
