/*
 * Lets the player place commanders on the map before a battle, and then starts it. The "gid" of a
 * roster record carries the state: without a valid one the commander waits in the strip, with one
 * it holds that tile. toggleDeployment switches a tile between the two, and the strip is rebuilt
 * after each change. endDeployment gives tiles to those still waiting and queues the stage's turn
 * script.
 */
#include <algorithm>

#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/unit_panels.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/config_scene.h"

using namespace battle;
using GameEffect::Overlay;

namespace {

constexpr float kEntrySize = 48;
// Ten entries show at a time (480 / 48), and the inner size has room for 18 (864 / 48).
constexpr engine::Size kStripSize{kEntrySize, 480};
constexpr engine::Size kStripInnerSize{kEntrySize, 864};
constexpr const char* kEntryCursor = "cursor";

// Keeps commanders whose team has no part in the current stage out of the strip, the tile search
// and the handing out of tiles.
bool takesPart(const RosterRecord& commander) {
    return GameLogic::isTeamValid(GameLogic::get_SN(), commander["team"]);
}

/// The roster keys of those who take part and have no tile yet, ascending.
std::vector<int> unplacedCommanders() {
    std::vector<int> keys;
    for (const auto& [key, commander] : game().roster) {
        if (takesPart(commander) && !GameLogic::isGidValid(commander["gid"])) keys.push_back(key);
    }
    return keys;
}

/// The chosen entry of the strip is the layer's user object.
void chooseEntry(Node& layer, Node& entry) {
    if (game().uiBusy) return;
    GameEffect::playSound(SOUND_SELECT);
    // The old cursor is hidden before the new one is shown. In the other order, a second tap on
    // the same entry would leave it without a cursor.
    if (Node* previous = layer.userObject()) previous->child(kEntryCursor)->setVisible(false);
    entry.child(kEntryCursor)->setVisible(true);
    layer.setUserObject(&entry);

    // A waiting commander has no unit on the map, so the panel gets one made from its roster
    // record.
    const UnitRecord commander = GameLogic::createCMD(game().roster.at(entry.tag()));
    StageScene::bindTerrInfo(layer, kNone, kNone);
    StageScene::bindRoleInfo(layer, &commander, GameEffect::PanelStyle::Roster);
    StageScene::bindMercInfo(layer, kNone);
}

engine::Ref<Node> createEntry(Node& layer, const RosterRecord& commander) {
    auto entry = engine::Button::create(standingFrame(GameLogic::createCMD(commander)),
                                        engine::onTap([&layer](Node& sender) { chooseEntry(layer, sender); }));
    // Greys out a commander whose recorded hp is 0 or less, unless it wears the rune stone. A
    // record without "hp" is not greyed.
    const bool returnsAsleep = commander.has("hp") && commander["hp"] <= 0 && commander["om"] != ORNAMENT_RUNE_STONE;
    if (returnsAsleep) entry->setColor(GameEffect::kDisabledColor);
    entry->add(engine::ImageView::fromFrame("cursor.png"),
               {.name = kEntryCursor, .at = entry->size().center(), .z = kMarkZ, .visible = false});
    return entry;
}

void withdraw(Node& layer, RosterRecord& commander) {
    GameEffect::playSound(SOUND_CANCEL);
    // Looked up before "gid" is reset, as the tile is the only way from the record to the squad on
    // the map.
    const int tag = GameLogic::getTag(commander["gid"]);
    commander.set("gid", 0);
    if (tag != kNone) StageScene::disappear(layer, tag, false);
    StageScene::bindRole(layer);
}

void deploy(Node& layer, int tile) {
    GameEffect::playSound(SOUND_SELECT);
    const std::vector<int> waiting = unplacedCommanders();
    if (waiting.empty()) return;
    // An entry's tag is its roster key. With nothing chosen, the highest waiting key is taken: of
    // 3, 5 and 9 it is 9, the lowest entry in the strip.
    const int key = layer.userObject() ? layer.userObject()->tag() : waiting.back();

    RosterRecord& commander = game().roster.at(key);
    // Set before initArmy, which is handed the record and must find the tile in it.
    commander.set("gid", tile);
    const auto [width, height] = GameEffect::getStageMapSize(layer);
    const int tag = GameLogic::initArmy(width, height, game().terrain, key, commander, game().mercs);
    if (tag != kNone) StageScene::createSquad(tag, mapOf(layer));
    StageScene::bindRole(layer);
}

/// Hands out the free tiles, lowest first. Those who are left over share the last one, and so enter near it.
void assignRemainingTiles() {
    TileSet free = game().deployTiles;
    // Needs at least one deployment tile. The highest is the fallback, even if a placed commander
    // already holds it.
    int tile = *free.rbegin();
    for (const auto& [key, commander] : game().roster) {
        if (takesPart(commander)) free.erase(commander["gid"]);
    }
    for (int key : unplacedCommanders()) {
        // With tiles 12 and 13 free and three commanders waiting, they get 12, 13 and 13.
        if (!free.empty()) tile = free.extract(free.begin()).value();
        game().roster.at(key).set("gid", tile);
    }
}

}  // namespace

// Starts from a freshly built map. The opening stage has no placing of commanders and goes
// straight to its own sequence.
void StageScene::beginDeployment(Node& layer) {
    cleanupMap(layer);
    initMap(layer);
    if (GameLogic::get_SN() == kOpeningStage) return playOpening(layer);
    bindRole(layer);
    if (!game().deployTiles.empty()) setFocus(layer, *game().deployTiles.begin(), true);
}

void StageScene::bindRole(Node& layer) {
    // Dropped before the strip is removed, because it points to one of the strip's entries. It
    // also means that each rebuild clears the player's choice.
    layer.setUserObject(nullptr);
    layer.removeChild(kRosterStrip);
    auto& strip = *layer.add(engine::ScrollView::create(kStripSize, engine::ScrollView::Direction::Vertical),
                             {.name = kRosterStrip, .at = Point{kFieldRight - kEntrySize, 0}, .z = kRosterStripZ});
    strip.setInnerSize(kStripInnerSize);

    // Entries are placed by their centres, from the top down: the first at 840, the next at 792.
    Point at{kEntrySize / 2, kStripInnerSize.height - kEntrySize / 2};
    for (int key : unplacedCommanders()) {
        strip.add(createEntry(layer, game().roster.at(key)),
                  {.name = "currentRole", .tag = key, .at = at, .z = kMarkZ});
        at.y -= kEntrySize;
    }
}

// A tile held by a commander who takes part is vacated, and on another one a waiting commander is
// placed. Whether the tile belongs to deployTiles is not checked here, so the caller has to see to
// it.
void StageScene::toggleDeployment(Node& layer, int tile) {
    const auto placed = std::ranges::find_if(
        game().roster, [tile](const auto& entry) { return entry.second["gid"] == tile && takesPart(entry.second); });
    if (placed == game().roster.end()) {
        deploy(layer, tile);
    } else {
        withdraw(layer, placed->second);
    }
}

void StageScene::endDeployment(Node& layer) {
    // The script brings everyone in again, one after the other.
    cleanupMap(layer);
    showBattleButtons(layer);
    layer.removeChild(kRosterStrip);
    // Must run before deployTiles is cleared, since it hands out tiles from that set.
    assignRemainingTiles();
    game().deployTiles.clear();

    engine::TileMap& map = mapOf(layer);
    GameEffect::hideRange(map, Overlay::Deployment);
    GameEffect::hideRange(map, Overlay::Cover);
    GameEffect::hideCommandRanges(map);
    // This only fills procQueue; the steps are played later.
    doProcedure(GameLogic::get_SN(), 0, kTurnScript);
}

void StageScene::returnToPreparation(Node& layer) {
    // Stops delayed actions, such as the steps of a map tour, before the map they work on is
    // cleaned up.
    layer.stopAllActions();
    cleanupMap(layer);
    engine::Director::getInstance().replaceScene(ConfigScene::createScene());
}
