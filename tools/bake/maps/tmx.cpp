/*
 * Writes a Plan as an orthogonal TMX document with one tile set and one layer. toTmx owns the
 * pugixml document and passes its map node to the helpers, which add children to that same tree
 * through light node handles. The tile set and the layer both number the cells row by row, so
 * their loops must keep the same order.
 */
#include "maps/tmx.h"

#include <sstream>

#include <pugixml.hpp>

namespace bake {
namespace {

template <class Value>
void set(pugi::xml_node node, const char* name, Value value) {
    node.append_attribute(name) = value;
}

void setSize(pugi::xml_node node, int width, int height) {
    set(node, "width", width);
    set(node, "height", height);
}

void setTileSize(pugi::xml_node node) {
    set(node, "tilewidth", kTileSize);
    set(node, "tileheight", kTileSize);
}

void addTileSet(pugi::xml_node map, const Plan& plan, const std::string& pictureFile) {
    const int count = plan.width() * plan.height();
    pugi::xml_node tileSet = map.append_child("tileset");
    set(tileSet, "firstgid", 1);
    set(tileSet, "name", "picture");
    setTileSize(tileSet);
    set(tileSet, "tilecount", count);
    set(tileSet, "columns", plan.width());

    const pugi::xml_node image = tileSet.append_child("image");
    set(image, "source", pictureFile.c_str());
    setSize(image, plan.width() * kTileSize, plan.height() * kTileSize);

    // Tile ids count from 0 within the set, while firstgid 1 makes the GIDs in the layer one
    // higher. On a plan 20 wide, id 23 is column 3 of row 1 and shows up as GID 24.
    for (int id = 0; id < count; ++id) {
        pugi::xml_node tile = tileSet.append_child("tile");
        set(tile, "id", id);
        const pugi::xml_node property = tile.append_child("properties").append_child("property");
        set(property, "name", "TERRAIN");
        set(property, "value", plan.terrain(id % plan.width(), id / plan.width()));
    }
}

void addLayer(pugi::xml_node map, const Plan& plan) {
    const int count = plan.width() * plan.height();
    std::string cells = "\n";
    for (int gid = 1; gid <= count; ++gid) {
        // A comma follows each number but the last, and a line ends after each full row: a 2 by 2
        // plan gives "1,2," and then "3,4".
        cells += std::to_string(gid) + (gid < count ? "," : "") + (gid % plan.width() == 0 ? "\n" : "");
    }
    pugi::xml_node layer = map.append_child("layer");
    set(layer, "name", "ground");
    setSize(layer, plan.width(), plan.height());
    const pugi::xml_node data = layer.append_child("data");
    set(data, "encoding", "csv");
    data.text() = cells.c_str();
}

}  // namespace

std::string toTmx(const Plan& plan, const std::string& pictureFile) {
    pugi::xml_document document;
    const pugi::xml_node map = document.append_child("map");
    set(map, "version", "1.0");
    set(map, "orientation", "orthogonal");
    setSize(map, plan.width(), plan.height());
    setTileSize(map);
    addTileSet(map, plan, pictureFile);
    addLayer(map, plan);

    std::ostringstream text;
    document.save(text, "");
    return text.str();
}

}  // namespace bake
