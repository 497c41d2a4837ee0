/*
 * Keeps the panels around the battle map in step with the tile in focus. setFocus finds the unit
 * on the tile, rebuilds the panels for commander, troop and terrain, and then moves the map and
 * the cursor. The bind methods share one scheme: they remove the old panel by its name and add a
 * new one, so a panel is never there twice, and a missing commander or troop simply leaves its
 * place empty.
 */
#include "effects/overlays.h"
#include "effects/style.h"
#include "effects/text.h"
#include "effects/unit_panels.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;
using GameEffect::PanelStyle;

namespace {

constexpr engine::Size kCommanderPanelSize{kFieldLeft, 480};
constexpr engine::Size kTroopPanelSize{631, 48};
constexpr engine::Size kTerrainPanelSize{432, 48};
constexpr float kTerrainTextWidth = 98;

/// Lays nodes out from left to right on one line of a panel.
struct Row {
    // `next` is the left end of the free space, at the height of the line's middle.
    Node& panel;
    Point next;

    void add(const engine::Ref<Node>& node, const std::string& name) {
        // The bounding box takes scaling into account, so a node has to be scaled before it is
        // added. With `next` at 10, a node 40 wide is centred on 30 and the following one starts
        // at 50.
        const float width = node->boundingBox().width;
        panel.add(node, {.name = name, .at = next + Point{width / 2, 0}, .z = kContentZ});
        next.x += width;
    }
};

struct Resistance {
    const char* name;
    const char* icon;
    // Refers to a table in the game state, so an entry is meant to live no longer than the call
    // that lists it.
    const std::map<int, int>& byTerrain;
    bool applies;
};

// Uses the first rule of the terrain that fits the unit's way of moving: bounds of 2 and 5 read
// "DF+2to5 ". Without a unit or a fitting rule the text is empty.
std::string describeDefence(int terrain, int tag) {
    if (tag == kNone) return "";
    for (const auto& [type, rule] : Help::entriesOf(game().terrainData, terrain)) {
        if (rule.mm != GameLogic::pty(tag, PROP_MM)) continue;
        return "DF+" + std::to_string(rule.lower) + "to" + std::to_string(rule.upper) + " ";
    }
    return "";
}

void addResistances(Row row, int terrain, int tag) {
    // An empty tile shows what a unit on the ground would get. Flyers see neither fr nor cr, and
    // lr only over the sky.
    const bool isGrounded = tag == kNone || GameLogic::pty(tag, PROP_MM) != MOVE_FLY;
    // The hr bonus is left out for an empty tile, since it depends on the unit's category.
    const bool isUnholy = tag != kNone && isOneOf(GameLogic::pty(tag, PROP_CTG), CTG_EVIL, CTG_UNDEAD, CTG_EVIL_GOD);
    const Resistance resistances[] = {
        {"fr", "FR.png", game().terrainFR, isGrounded},
        {"cr", "CR.png", game().terrainCR, isGrounded},
        {"lr", "LR.png", game().terrainLR, isGrounded || terrain == TERRAIN_SKY},
        {"wr", "WR.png", game().terrainWR, true},
        {"hr", "HR.png", game().terrainHR, isUnholy},
    };
    for (const auto& [name, icon, byTerrain, applies] : resistances) {
        if (!applies || !byTerrain.contains(terrain)) continue;
        const int bonus = byTerrain.at(terrain);
        row.add(engine::ImageView::fromFrame(icon), name);
        // A negative number brings its own sign, so only zero and above get a plus; a bonus of 0
        // still appears, as "+0".
        const std::string figure = (bonus >= 0 ? "+" : "") + std::to_string(bonus);
        row.add(GameEffect::rimmed(engine::Text::create(figure, GameLogic::fontName, GameLogic::fontSize)),
                std::string(name) + "Num");
    }
}

engine::Ref<Node> terrainText(const std::string& text) {
    return GameEffect::rimmed(GameEffect::fitted(engine::Text::create(text, GameLogic::fontSize), kTerrainTextWidth));
}

}  // namespace

float StageScene::setFocus(Node& layer, int tile, bool scroll) {
    engine::TileMap& map = mapOf(layer);
    GameEffect::hideFlag(map);
    GameEffect::hideCommandRanges(map);

    // The panels come first: the map may stand out from under the commander's panel only while it is there.
    const bool hadPanel = layer.child(kCommanderPanel) != nullptr;
    // A unit counts only if it has a sprite on the layer; otherwise the tile is treated as empty.
    const int tag = GameEffect::getSPbyTag(layer, GameLogic::getTag(tile)) ? GameLogic::getTag(tile) : kNone;
    if (tag == kNone) {
        bindRoleInfo(layer, nullptr, PanelStyle::Battle);
    } else {
        GameEffect::showFlagAndRange(map, tag);
        const int commander = GameLogic::getCMD(tag);
        if (isUnit(commander)) bindRoleInfo(layer, &GameLogic::unit(commander), PanelStyle::Battle);
    }
    // The troop's panel is for troops alone. A commander in focus is already shown in the panel on
    // the left.
    bindMercInfo(layer, tag == kNone || GameLogic::isCommander(tag) ? kNone : tag);
    bindTerrInfo(layer, tile, tag);
    // Without a scroll the band that the panel covered goes with it, but a map that the player has dragged stays
    // where he put it.
    if (!scroll && hadPanel && !layer.child(kCommanderPanel)) GameEffect::closeBand(map);
    return GameEffect::moveMapAndCursor(map, tile, scroll);
}

void StageScene::bindRoleInfo(Node& layer, const UnitRecord* commander, PanelStyle style) {
    layer.removeChild(kCommanderPanel);
    if (!commander) return;
    layer.add(GameEffect::getCmdInfo(layer, *commander, style, kCommanderPanelSize),
              {.name = kCommanderPanel, .at = Point{0, 0}, .z = kCommanderPanelZ});
}

void StageScene::bindMercInfo(Node& layer, int tag) {
    layer.removeChild(kTroopPanel);
    if (tag == kNone) return;
    layer.add(GameEffect::getTrpInfo(layer, GameLogic::unit(tag), PanelStyle::Battle, kTroopPanelSize),
              {.name = kTroopPanel, .at = Point{kFieldLeft, 1}, .z = kTroopPanelZ});
}

void StageScene::bindTerrInfo(Node& layer, int tile, int tag) {
    layer.removeChild(kTerrainPanel);
    Node& panel = *layer.add(engine::Layout::create(kTerrainPanelSize),
                             {.name = kTerrainPanel, .at = Point{kFieldLeft, 432}, .z = kTerrainPanelZ});
    // There is no tile below 1. The panel stays on the screen, but empty.
    if (tile < 1) return;

    const int terrain = GameLogic::getTerrainByGid(tile);
    const auto picture =
        engine::ImageView::fromFrame(std::to_string(terrain == TERRAIN_OPEN ? TERRAIN_EDGE : terrain) + ".gif");
    picture->setScale(2);
    Row row{panel, {0, 24}};
    row.add(picture, "img");

    // Name and defence stand one above the other from the same left end. The resistances begin
    // kTerrainTextWidth further on, which is the width that terrainText fits those two texts to.
    const float left = row.next.x + 2;
    Row{panel, {left, 36}}.add(terrainText(GameEffect::getTerrainName(terrain)), "textInfo");
    Row{panel, {left, 12}}.add(terrainText(describeDefence(terrain, tag)), "textInfoDF");
    addResistances({panel, {left + kTerrainTextWidth, 24}}, terrain, tag);
}

// `hostile` chooses the half to mark: true for the commanders hostile to the side, false for the
// others, its own included. If nobody qualifies, an empty set is passed on.
void StageScene::markCommamder(Node& layer, int side, bool hostile) {
    TileSet tiles;
    for (int tag : game().cmdTags) {
        if (isStanding(tag) && GameLogic::isHostile(side, sideOf(tag)) == hostile) tiles.insert(tileOf(tag));
    }
    GameEffect::markPos(mapOf(layer), GameEffect::Overlay::Targets, tiles);
}
