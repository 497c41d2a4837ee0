/*
 * Marks tiles by placing and showing sprites that are created once for the map. initRange gives
 * each overlay a batch of hidden sprites; the show functions move them and make them visible, and
 * hideRange only switches them off again. showRange and the cover functions leave earlier marks
 * alone, so those must be hidden first, while markPos does this itself. The attack and move ranges
 * are also stored in GameLogic, where they match the tiles left light. Craters work differently:
 * each is a sprite of its own together with a change of terrain.
 */
#include "effects/overlays.h"

#include <algorithm>
#include <array>

#include "effects/animations.h"
#include "logic/game_logic.h"

namespace GameEffect {

using namespace engine;

namespace {

// 2 * 8 * 9 + 1. A radius of 9 would need 181, and showSprite would drop the last 36.
constexpr int kDiamondTiles = 145;  // of radius 8
// Asks addOverlay for as many sprites as the map has tiles.
constexpr int kEveryTile = 0;
constexpr int kCraterZ = 1;

struct OverlayLook {
    const char* picture;
    const char* name;
    // Units are also looked up among the map's children by tag, so an overlay's tag must not be
    // one that a unit uses. With kNoTag, getOverlay goes by the name instead.
    int tag;
    int sprites;
    int z;
    int opacity;
    float fadeSeconds;  ///< out, and as long in again; 0 for a steady overlay
};

// clang-format off
/// In the order of `Overlay`.
constexpr std::array<OverlayLook, 6> kLooks{{
    // picture         name       tag     sprites        z        opacity  fade
    {"blue.png",       "",        1,      kDiamondTiles, 15,      127,     0.96f},
    {"green.png",      "",        2,      kDiamondTiles, 15,      127,     1.12f},
    {"red.png",        "",        3,      kDiamondTiles, 15,      143,     1.04f},
    {"yellow.png",     "",        5,      kDiamondTiles, 10,      128,     0},
    {"blueviolet.png", "initPos", kNoTag, 24,            5,       128,     0},
    {"black.png",      "black",   kNoTag, kEveryTile,    kCoverZ, 95,      0},
}};
// clang-format on

/// By FACTION.
constexpr std::array kCommandRanges{Overlay::PlayerRange, Overlay::AllyRange, Overlay::EnemyRange};

/// Null for ground that cannot be torn up.
const char* craterOn(int terrain) {
    if (isOneOf(terrain, TERRAIN_ROAD, TERRAIN_TOWN)) return "hollow6.png";
    if (isOneOf(terrain, TERRAIN_BRIDGE, TERRAIN_DRAWBRIDGE, TERRAIN_DECK, TERRAIN_INDOOR)) return "hollow4.png";
    if (isOneOf(terrain, TERRAIN_WALL, TERRAIN_TEMPLE, TERRAIN_PALACE, TERRAIN_ROOF, TERRAIN_RAMPART)) {
        return "hollow3.png";
    }
    switch (terrain) {
        case TERRAIN_GRASS: return "hollow.png";
        case TERRAIN_RUIN: return "hollow7.png";
        case TERRAIN_CAVE: return "hollow2.png";
        case TERRAIN_FOREST: return "hollow5.png";
        case TERRAIN_OPEN: return "T1.png";
        default: return nullptr;
    }
}

void addOverlay(TileMap& map, const OverlayLook& look) {
    auto* batch = map.add(SpriteBatch::fromFile(look.picture), {.name = look.name, .tag = look.tag, .z = look.z});
    // The cover is indexed by tile number, so it needs a sprite for each tile. The others hand out
    // their sprites in turn and can do with fewer.
    const int count = look.sprites == kEveryTile ? map.columns() * map.rows() : look.sprites;
    for (int tag = 0; tag < count; ++tag) {
        Sprite* sprite = batch->addSprite({.tag = tag, .visible = false});
        if (look.fadeSeconds > 0) {
            doBlink(look.fadeSeconds, sprite, 0, look.opacity);
        } else {
            sprite->setOpacity(look.opacity);
        }
    }
}

/// An overlay's sprites stand in the order of their tags.
void showSprite(const Node& overlay, size_t index, Point at) {
    // Marks beyond the overlay's sprites are dropped silently: the deployment overlay has 24, so a
    // 25th tile stays unmarked.
    if (index >= overlay.children().size()) return;
    Node& sprite = *overlay.children()[index];
    sprite.setPosition(at);
    sprite.setVisible(true);
}

void coverAllBut(TileMap& map, const TileSet& lit) {
    const Node& cover = getOverlay(map, Overlay::Cover);
    for (int tile = 1; tile <= map.columns() * map.rows(); ++tile) {
        // Tiles count from 1 and sprites from 0, so tile 5 uses sprite 4. A lit tile is skipped,
        // not uncovered, and stays dark if an earlier call covered it.
        if (!lit.contains(tile)) showSprite(cover, tile - 1, convertTileToPostion(map, tile));
    }
}

void showStar(const TileMap& map, int tag, bool visible) {
    // A unit that is just entering is on the board before it has a sprite.
    const Node* unit = tag >= kFirstTag ? map.child(tag) : nullptr;
    if (Node* star = unit ? unit->child(kStarName) : nullptr) star->setVisible(visible);
}

}  // namespace

void initRange(TileMap& map) {
    for (const OverlayLook& look : kLooks) addOverlay(map, look);
}

Node& getOverlay(const TileMap& map, Overlay overlay) {
    const OverlayLook& look = kLooks[static_cast<size_t>(overlay)];
    return *(look.tag == kNoTag ? map.child(look.name) : map.child(look.tag));
}

// Takes sprites from the first one on. After a radius of 3, which uses 25, a radius of 2 moves
// only 13 and leaves 12 old marks in sight unless hideRange is called in between.
void showRange(TileMap& map, Overlay overlay, int radius, int tile) {
    const Node& marks = getOverlay(map, overlay);
    const Point centre = convertTileToPostion(map, tile);
    const Size step = map.tileSize();
    size_t used = 0;
    const auto showRow = [&](int row) {
        // For a radius of 2 the rows hold 1, 3, 5, 3 and 1 tiles, 13 in all.
        const int reach = radius - std::abs(row);
        for (int column = -reach; column <= reach; ++column) {
            // Offset from the centre instead of counted in tile numbers, so a diamond at the map's
            // edge does not wrap into the next row. Its marks can lie beyond the edge.
            const Point offset{static_cast<float>(column) * step.width, static_cast<float>(row) * step.height};
            showSprite(marks, used++, centre + offset);
        }
    };
    for (int row = 1; row <= radius; ++row) showRow(row);
    for (int row = 0; row >= -radius; --row) showRow(row);
}

void hideRange(TileMap& map, Overlay overlay) {
    for (const Ref<Node>& sprite : getOverlay(map, overlay).children()) sprite->setVisible(false);
}

void hideCommandRanges(TileMap& map) {
    for (Overlay range : kCommandRanges) hideRange(map, range);
}

void markPos(TileMap& map, Overlay overlay, const TileSet& tiles) {
    hideRange(map, overlay);
    const Node& marks = getOverlay(map, overlay);
    size_t used = 0;
    for (int tile : tiles) showSprite(marks, used++, convertTileToPostion(map, tile));
}

void coverMap(TileMap& map) {
    coverAllBut(map, {});
}

void showAttackRange(TileMap& map, const TileSet& tiles) {
    coverAllBut(map, tiles);
    GameLogic::getInstance()->attackRange = tiles;
}

void showReachableRange(TileMap& map, int tag, int from) {
    GameLogic& game = *GameLogic::getInstance();
    // Without a unit the stored range is emptied and the cover is left as it is.
    if (tag < kFirstTag) return game.moveRange.clear();
    game.moveRange =
        GameLogic::getReachableRange(tag, from, game.terrain, GameLogic::getStepCosts(tag), map.columns(), map.rows());
    coverAllBut(map, game.moveRange);
}

void showFlagAndRange(TileMap& map, int tag) {
    const int commander = GameLogic::getCMD(tag);
    // A troop whose commander is missing or dead shows nothing. A unit that is its own commander
    // passes without that check.
    if (commander != tag && (commander < kFirstTag || !GameLogic::isAlive(commander))) return;
    showStar(map, commander, true);

    const int tile = GameLogic::pty(commander, PROP_GID);
    // The commander already has its star here, but without a tile there is no squad to look up and
    // no centre for the range.
    if (GameLogic::isTileEpt(tile)) return;
    for (int troopTile : GameLogic::troopPos(tile)) showStar(map, GameLogic::getTag(troopTile), true);
    // The colour follows the faction of the given unit, the radius and the centre its commander. A
    // faction outside the three makes at() throw.
    showRange(map, kCommandRanges.at(GameLogic::pty(tag, PROP_FAC)), GameLogic::getMaxRNG(commander), tile);
}

void hideFlag(TileMap& map) {
    // Goes through all units on the board, so it need not know whose squad was shown.
    for (const auto& [tile, tag] : GameLogic::getInstance()->tileUnit) showStar(map, tag, false);
}

void markHollow(const Node& layer) {
    TileMap* map = getMap(layer);
    if (!map) return;
    for (int tile : GameLogic::getInstance()->hollowTiles) {
        const int terrain = GameLogic::getTerrainByGid(tile);
        // Already a crater. The list is not emptied here, so a later call can meet the same tiles
        // again.
        if (terrain == TERRAIN_HOLLOW) continue;

        const std::string name = "hollow" + std::to_string(tile);
        // An earlier crater can remain here if the terrain has changed since. It goes even when
        // the new ground takes none.
        map->removeChild(name);
        if (const char* crater = craterOn(terrain)) {
            // Only after craterOn has chosen the picture, which depends on the ground as it was
            // before.
            GameLogic::setTerrainByGid(tile, TERRAIN_HOLLOW);
            map->add(Sprite::fromFrame(crater), {.name = name, .at = convertTileToPostion(*map, tile), .z = kCraterZ});
        }
    }
}

}  // namespace GameEffect
