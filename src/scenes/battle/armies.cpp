/*
 * Puts armies on the battle map and takes them off again, keeping the sprites in step with the
 * unit tables. Placing goes through initArmy, which yields a tag, and createUnit then draws the
 * unit under that same tag, so a sprite can be found or replaced by it. Removal takes the sprite
 * away first and then lets GameLogic::disappear free the tile. Each sprite carries a hit point
 * counter that follows the unit's value by itself.
 */
#include <algorithm>

#include "effects/animations.h"
#include "effects/style.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

constexpr float kCounterInterval = 0.032f;
/// Longer than any stage lasts.
constexpr int kRecoverySleep = 98;

int placeArmy(const Node& layer, int key, Record& commander, TroopTable& troops) {
    const auto [width, height] = GameEffect::getStageMapSize(layer);
    return GameLogic::initArmy(width, height, game().terrain, key, commander, troops);
}

int placeStageCommander(const Node& layer, int key) {
    // A key with no stage commander gives kNone, and initTeam then draws nothing.
    const auto entry = game().stageCmds.find(key);
    return entry == game().stageCmds.end() ? kNone : placeArmy(layer, key, entry->second, game().stageTroops);
}

/// A character who fell in an earlier stage returns helpless, unless a Rune Stone is spent on it.
void revive(int tag) {
    if (GameLogic::pty(tag, PROP_OM) == ORNAMENT_RUNE_STONE) return GameLogic::setPty(tag, PROP_OM, ITEM_NONE);
    GameLogic::setPty(tag, PROP_HP, 1);
    GameLogic::setPty(tag, PROP_SLEEP, kRecoverySleep);
}

/// One whose party sits the stage out gets a row all the same, from which the roster is rebuilt afterwards.
int placeCharacter(const Node& layer, int role) {
    const auto entry = std::ranges::find(game().roster, role, [](const auto& row) { return row.second["role"]; });
    if (entry == game().roster.end()) return kNone;
    RosterRecord& record = entry->second;
    const bool takesPart = GameLogic::isTeamValid(GameLogic::get_SN(), record["team"]);
    const bool hasRow = std::ranges::any_of(game().units, [role](const auto& unit) { return unit[PROP_ROLE] == role; });
    // Someone who sits the stage out and already has a row is not placed again, which would add a
    // second row for the same role.
    const int tag = hasRow && !takesPart ? kNone : placeArmy(layer, entry->first, record, game().mercs);
    if (tag == kNone) return kNone;

    // A record without an "hp" entry does not count as fallen.
    if (record.has("hp") && record["hp"] < 1) {
        if (takesPart) {
            revive(tag);
        } else {
            // Keeps the fallen marked as such in the row, without the waking up that revive
            // brings.
            GameLogic::setPty(tag, PROP_HP, 0);
        }
    }
    // The row exists by now, but kNone keeps initTeam from drawing a character who takes no part.
    return takesPart ? tag : kNone;
}

/// Moves the counter one point towards the unit's hit points. At 0 it stops for good.
void stepCounter(const Node& sprite) {
    if (!isUnit(sprite.tag())) return;
    const int shown = shownHP(sprite);
    const int hp = GameLogic::pty(sprite.tag(), PROP_HP);
    // A unit that drops from 10 to 7 shows 9, 8 and 7 on three successive ticks.
    if (shown != hp && shown > 0) counterOf(sprite).setText(std::to_string(shown > hp ? shown - 1 : shown + 1));
}

void addCounter(Node& sprite, const UnitRecord& unit) {
    const bool isEnemy = unit[PROP_FAC] == FACTION_ENEMY;
    const char* font = isEnemy ? GameEffect::kBannerFont : GameEffect::kCounterFont;
    // A negative value is shown as 0, where the counter then stays.
    Node& counter = *sprite.add(engine::Text::bitmap(std::to_string(std::max(unit[PROP_HP], 0)), font),
                                {.name = kCounterName,
                                 .at = Point{sprite.size().width / 2, 0},
                                 .scale = isEnemy ? 0.333f : 0.45f,
                                 .z = kMarkZ});
    // The callback holds the sprite by reference, so the sprite must outlive this schedule. The
    // counter it runs on is the sprite's own child.
    counter.schedule("hpSchedule", kCounterInterval, [&sprite] { stepCounter(sprite); });

    // The order is shown by colour on the player's troops alone; commanders and other sides keep
    // the font's look.
    if (unit[PROP_FAC] != FACTION_PLAYER || unit[PROP_RANK] != RANK_TRP) return;
    if (unit[PROP_ORDER] == OBJECTIVE_MOVE) counter.setColor(GameEffect::kOrange);
    if (unit[PROP_ORDER] == OBJECTIVE_AUTO) counter.setColor(GameEffect::kGreen);
}

void addStar(Node& sprite, bool isEnemy) {
    Node& star = *sprite.add(engine::Sprite::fromFrame("star.png"), {.name = GameEffect::kStarName,
                                                                     .at = Point{isEnemy ? 40.f : 8.f, 0},
                                                                     .scale = 0.5f,
                                                                     .z = kMarkZ,
                                                                     .visible = false});
    GameEffect::doScale(0.3f, star, 0.8f, 0.5f);
}

void removeUnit(engine::TileMap& map, int tag) {
    map.removeChild(tag);
    GameLogic::disappear(tag);
}

}  // namespace

void StageScene::initMap(Node& layer) {
    // An empty tileUnit means that no army stands yet, so both sides are placed. Otherwise the
    // positions are already there and the units are just drawn.
    if (game().tileUnit.empty()) {
        for (auto& [key, commander] : game().stageCmds) {
            // Stage commanders with another turn are left out here; initTeam can bring them in
            // later by their key.
            if (commander["turn"] == 0) placeArmy(layer, key, commander, game().stageTroops);
        }
        for (auto& [key, commander] : game().roster) {
            if (GameLogic::isGidValid(commander["gid"])) placeArmy(layer, key, commander, game().mercs);
        }
    }
    for (const auto& [tile, tag] : game().tileUnit) createUnit(tag, mapOf(layer));
}

// With byStageKey the value is a key of stageCmds, otherwise it is a character's role.
void StageScene::initTeam(Node& layer, int value, bool byStageKey, bool focus) {
    const int tag = byStageKey ? placeStageCommander(layer, value) : placeCharacter(layer, value);
    if (tag == kNone) return;
    // The view turns to ground that is still empty, so the newcomer brings no panel and no range along.
    if (focus && isStanding(tag)) setFocus(layer, tileOf(tag), true);
    createSquad(tag, mapOf(layer));
}

void StageScene::initPlayerTeam(Node& layer) {
    for (const auto& [key, commander] : game().roster) {
        // Characters who already have a place are skipped, so calling this again does not double
        // them.
        if (findCharacter(commander["role"]) == kNone) initTeam(layer, commander["role"], false, false);
    }
}

engine::Sprite* StageScene::createUnit(int tag, engine::TileMap& map) {
    const UnitRecord& unit = GameLogic::unit(tag);
    // Units taken off the board have tile 0 and get no sprite.
    if (unit[PROP_GID] < 1 || unit[PROP_GID] > map.columns() * map.rows()) return nullptr;

    // Drops any sprite left under this tag, so a unit can be redrawn by calling this again.
    map.removeChild(tag);
    engine::Sprite* sprite = map.add(engine::Sprite::fromFrame(standingFrame(unit)),
                                     {.tag = tag,
                                      .at = GameEffect::convertTileToPostion(map, unit[PROP_GID]),
                                      .scale = 0.5f,
                                      .z = kUnitZ + unit[PROP_NUM]});
    const bool isEnemy = unit[PROP_FAC] == FACTION_ENEMY;
    sprite->setFlippedX(isEnemy);
    sprite->run(GameEffect::createAnimate(tag, GameLogic::unitFrameDelay), GameEffect::kIdleAction);
    addStar(*sprite, isEnemy);
    addCounter(*sprite, unit);
    return sprite;
}

void StageScene::createSquad(int tag, engine::TileMap& map) {
    createUnit(tag, map);
    // Troops without a valid tile are passed over by createUnit.
    for (const auto& [commander, troop] : Help::entriesOf(game().cmdTroops, tag)) createUnit(troop, map);
}

void StageScene::disappear(Node& layer, int tag, bool keepTroops) {
    engine::TileMap& map = mapOf(layer);
    if (keepTroops) {
        // Must come before removeUnit on the commander, because that erases the links that tell
        // which troops are its own.
        GameLogic::resetCMD(tag, map.columns(), true);
    } else {
        // Removing a troop leaves cmdTroops alone, so the loop does not lose its place. The
        // commander's entries go afterwards, with removeUnit below.
        for (const auto& [commander, troop] : Help::entriesOf(game().cmdTroops, tag)) removeUnit(map, troop);
    }
    game().troopQueue.erase(tag);
    removeUnit(map, tag);
}

void StageScene::cleanupMap(Node& layer) {
    // The tags are read from tileUnit, so the sprites have to go before clearUnits runs.
    for (const auto& [tile, tag] : game().tileUnit) mapOf(layer).removeChild(tag);
    layer.setUserObject(nullptr);
    game().opState = OP_IDLE;
    GameLogic::clearUnits();
}
