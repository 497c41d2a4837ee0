/*
 * Reads an orthogonal tile map from XML. load opens the document and readMap builds the result in
 * a fixed order: tile sets first, then sorted by first gid and checked for overlap, then layers,
 * whose cells are looked up in those sorted sets. A layer's cells come as CSV, base64 or single
 * elements, and all three end as one vector whose length must match the map. The helpers report
 * trouble by throwing Damage, which leaves load as a FileError.
 */
#include "engine/io/tile_map_file.h"

#include <algorithm>
#include <charconv>

#include <zlib.h>

#include "engine/io/assets.h"
#include "engine/io/xml.h"

namespace engine {
namespace {

// Bounds a layer at 1024 * 1024 cells, so an unpacked one takes at most 4 MiB.
constexpr int kMaxSide = 1024;
constexpr int kMaxGid = TileMapFile::kGidMask;
constexpr size_t kBytesPerCell = 4;

/// What is wrong with a map. `load` adds the name of the file.
struct Damage {
    std::string reason;
};

// A missing attribute reads as 0, so a lowest of 1 makes it mandatory and a lowest of 0 optional.
int readInt(const pugi::xml_node& element, const char* attribute, int lowest, int highest) {
    const int value = element.attribute(attribute).as_int();
    if (value < lowest || value > highest) throw Damage{std::string("bad \"") + attribute + "\" in " + element.name()};
    return value;
}

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view kSkipped = " \t\r\n=";
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char character : text) {
        if (kSkipped.find(character) != std::string_view::npos) continue;
        const size_t digit = kDigits.find(character);
        if (digit == std::string_view::npos) throw Damage{"bad base64 in a layer"};
        bits = bits << 6 | static_cast<uint32_t>(digit);
        count += 6;
        // Six bits arrive per digit and a byte leaves once eight are there: "TW" gives 19 and 22,
        // so 12 bits, of which the upper 8 are 77 and 4 wait. Bits already used stay above and are
        // cut off by the cast.
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

std::string inflateExactly(std::string packed, size_t size) {
    // Adding 32 makes zlib tell the two headers apart by itself.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(size);
    // The output has its final size beforehand: data that unpacks to more never reaches
    // Z_STREAM_END, and data that unpacks to less leaves avail_out above 0. Both are refused.
    const bool whole = inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!whole || stream.avail_out != 0) throw Damage{"a layer does not unpack"};
    return bytes;
}

std::vector<uint32_t> readBinaryCells(const pugi::xml_node& data, size_t count) {
    std::string bytes = decodeBase64(data.text().get());
    const std::string compression = data.attribute("compression").as_string();
    if (compression == "zlib" || compression == "gzip") {
        bytes = inflateExactly(std::move(bytes), count * kBytesPerCell);
    } else if (!compression.empty()) {
        throw Damage{"unknown compression \"" + compression + "\""};
    }
    std::vector<uint32_t> cells(bytes.size() / kBytesPerCell);
    for (size_t i = 0; i < cells.size() * kBytesPerCell; ++i) {
        // Cells are little-endian whatever the machine: the bytes 1, 2, 0, 0 give 1 + 2 * 256 =
        // 513. Without the cast to uint8_t, a byte from 128 up could be negative and set the
        // higher bits too.
        cells[i / kBytesPerCell] |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (i % kBytesPerCell * 8);
    }
    return cells;
}

std::vector<uint32_t> readCsvCells(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<uint32_t> cells;
    for (size_t at = text.find_first_not_of(kSeparators); at != std::string_view::npos;) {
        // Parses straight into the new cell. A minus fails here, as from_chars takes none for an
        // unsigned type.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), cells.emplace_back());
        if (error != std::errc{}) throw Damage{"bad number in a layer"};
        at = text.find_first_not_of(kSeparators, end - text.data());
    }
    return cells;
}

TileMapFile::Layer readLayer(const pugi::xml_node& element, size_t count) {
    TileMapFile::Layer layer{element.attribute("name").as_string(), element.attribute("visible").as_bool(true)};
    // An opacity outside this range, NaN included, leaves the layer's default.
    if (const float opacity = element.attribute("opacity").as_float(1); opacity >= 0 && opacity < 1) {
        layer.opacity = opacity;
    }
    const pugi::xml_node data = element.child("data");
    const std::string_view encoding = data.attribute("encoding").as_string();
    if (encoding == "csv") {
        layer.cells = readCsvCells(data.text().get());
    } else if (encoding == "base64") {
        layer.cells = readBinaryCells(data, count);
    } else {
        for (const pugi::xml_node& tile : data.children("tile")) layer.cells.push_back(tile.attribute("gid").as_uint());
    }
    if (layer.cells.size() != count) throw Damage{"a layer does not have the map's size"};
    return layer;
}

/// The number of tiles that the set gives, or else that its picture's size holds; 0 when neither is said.
int countTiles(const pugi::xml_node& element, const TileMapFile::TileSet& set) {
    if (element.attribute("tilecount")) return readInt(element, "tilecount", 1, kMaxGid - set.firstGid + 1);
    const pugi::xml_node image = element.child("image");
    if (!image.attribute("width") || !image.attribute("height")) return 0;
    const auto fitting = [&](const char* side, int tileSide) {
        // The last tile has no spacing after it, so one is added before dividing: a picture 68
        // wide with margin 1, spacing 2 and tiles of 32 gives (68 - 2 + 2) / 34 = 2.
        const int count =
            (readInt(image, side, 1, kMaxSide * kMaxSide) - 2 * set.margin + set.spacing) / (tileSide + set.spacing);
        if (count < 1) throw Damage{"a tile set's picture holds no whole tile"};
        return int64_t{count};
    };
    // Each side may reach 2^20 tiles, so the product needs 64 bits.
    const int64_t count = fitting("width", set.tileWidth) * fitting("height", set.tileHeight);
    if (count > kMaxGid - set.firstGid + 1) throw Damage{"a tile set's picture holds too many tiles"};
    return static_cast<int>(count);
}

void readTileSet(TileMapFile& map, pugi::xml_node element, std::string name) {
    // Read before element may be replaced, as the first gid comes from the map and not from the
    // external file.
    const int firstGid = readInt(element, "firstgid", 1, kMaxGid);
    // Declared out here because element may point into it until the function ends.
    pugi::xml_document external;
    if (const pugi::xml_attribute source = element.attribute("source")) {
        // From here on paths are relative to the external file, the picture's too.
        name = assets::beside(name, source.as_string());
        element = readXml(external, assets::path(name), "tileset");
    }
    TileMapFile::TileSet& set = map.tileSets.emplace_back(TileMapFile::TileSet{
        firstGid, readInt(element, "tilewidth", 1, kMaxSide), readInt(element, "tileheight", 1, kMaxSide),
        readInt(element, "margin", 0, kMaxSide), readInt(element, "spacing", 0, kMaxSide), 0,
        assets::beside(name, element.child("image").attribute("source").as_string())});
    set.tileCount = countTiles(element, set);
    for (const pugi::xml_node& tile : element.children("tile")) {
        // With an unknown count the id is still bounded, so that the gid stays within kMaxGid.
        const int lastId = set.tileCount > 0 ? set.tileCount - 1 : kMaxGid - firstGid;
        auto& properties = map.tileProperties[firstGid + readInt(tile, "id", 0, lastId)];
        for (const pugi::xml_node& property : tile.child("properties").children("property")) {
            properties[property.attribute("name").as_string()] = property.attribute("value").as_string();
        }
    }
}

/// A cell shows nothing (0) or a tile of a set: a tile beyond them all could only be drawn from another picture.
void refuseStrayCells(const TileMapFile& map, const TileMapFile::Layer& layer) {
    for (size_t cell = 0; cell < layer.cells.size(); ++cell) {
        const auto gid = static_cast<int>(layer.cells[cell] & TileMapFile::kGidMask);
        // Needs the sets sorted by first gid. next is the first set that starts after the gid, so
        // only the one before it can hold it: with sets of 100 tiles from 1 and from 201, gid 150
        // finds the first, which ends at 100, and is refused.
        const auto next = std::ranges::upper_bound(map.tileSets, gid, {}, &TileMapFile::TileSet::firstGid);
        const auto holds = [&](const TileMapFile::TileSet& set) {
            return set.tileCount == 0 || gid < set.firstGid + set.tileCount;
        };
        if (gid == 0 || (next != map.tileSets.begin() && holds(next[-1]))) continue;
        throw Damage{"cell " + std::to_string(cell + 1) + " of the layer \"" + layer.name + "\" shows tile " +
                     std::to_string(gid) + ", which no tile set holds"};
    }
}

TileMapFile readMap(const pugi::xml_node& root, const std::string& name) {
    if (std::string_view(root.attribute("orientation").as_string("orthogonal")) != "orthogonal") {
        throw Damage{"the map is not orthogonal"};
    }
    TileMapFile map{readInt(root, "width", 1, kMaxSide), readInt(root, "height", 1, kMaxSide),
                    readInt(root, "tilewidth", 1, kMaxSide), readInt(root, "tileheight", 1, kMaxSide)};
    for (const pugi::xml_node& element : root.children("tileset")) readTileSet(map, element, name);
    std::ranges::stable_sort(map.tileSets, {}, &TileMapFile::TileSet::firstGid);
    for (size_t i = 1; i < map.tileSets.size(); ++i) {
        const TileMapFile::TileSet& before = map.tileSets[i - 1];
        // A set of unknown size counts 0 tiles here, so equal first gids need their own test.
        // After 100 tiles from 1, the next set may start at 101.
        if (before.firstGid + before.tileCount > map.tileSets[i].firstGid ||
            before.firstGid == map.tileSets[i].firstGid) {
            throw Damage{"two tile sets overlap"};
        }
    }
    for (const pugi::xml_node& element : root.children("layer")) {
        map.layers.push_back(readLayer(element, static_cast<size_t>(map.width) * map.height));
        refuseStrayCells(map, map.layers.back());
    }
    return map;
}

}  // namespace

TileMapFile TileMapFile::load(const std::string& name) {
    const auto file = assets::path(name);
    pugi::xml_document document;
    try {
        return readMap(readXml(document, file, "map"), name);
    } catch (const Damage& damage) {
        throw FileError(file, damage.reason);
    }
}

std::optional<int> TileMapFile::intProperty(int gid, const std::string& key) const {
    const auto tile = tileProperties.find(gid);
    if (tile == tileProperties.end() || !tile->second.contains(key)) return std::nullopt;
    const std::string& text = tile->second.at(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12px" stops early and gives nothing, as an empty text
    // does.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
