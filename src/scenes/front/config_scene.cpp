/*
 * Runs the preparation screen, where the player looks after the roster before a battle. init
 * places the backdrop and the buttons once, while onEnterFinished rebuilds what depends on the
 * game's data each time the screen is entered. Two selections exist side by side: the roster strip
 * holds the commander, and the layer holds the item or troop piece. Tapping a commander clears the
 * second and redraws the panels for the first. The side buttons lead to the battle, the slot
 * screen, the shop and the start screen.
 */
#include "scenes/front/config_scene.h"

#include <algorithm>

#include "effects/sound.h"
#include "effects/style.h"
#include "effects/text.h"
#include "effects/unit_panels.h"
#include "effects/widgets.h"
#include "engine/platform/audio.h"
#include "engine/scene/director.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/front_screen.h"
#include "scenes/front/preparation.h"
#include "scenes/front/record_scene.h"
#include "scenes/front/start_scene.h"
#include "scenes/screen.h"

using namespace engine;
using namespace front;
using namespace preparation;

namespace {

constexpr float kRosterCell = 72;
// Eleven cells of 72 make 792, so even a small roster gets a strip a little wider than its view of
// 768.
constexpr size_t kFewestRosterCells = 11;

// Leaves out the commander's info panel, which the callers' paths draw through showRoleInfo.
void showListsOf(Node& layer, int rosterKey) {
    ConfigScene::showMercList(layer, rosterKey);
    ConfigScene::showMerc(layer, rosterKey);
    ConfigScene::showRoleItem(layer, rosterKey);
    ConfigScene::showWeaponList(layer, rosterKey);
    ConfigScene::showArmorList(layer, rosterKey);
    ConfigScene::showOrnamentList(layer, rosterKey);
}

// Clears the selected piece and the troop panel, so that neither outlives a change of commander or
// a return to the screen.
void dropPiece(Node& layer) {
    select(layer, nullptr);
    layer.removeChild(kTroopPanel);
}

void roleSelectCallback(Node& layer, Node& entry) {
    if (isBusy()) return;
    closeShop(layer);
    GameEffect::playSound(SOUND_SELECT);
    dropPiece(layer);
    // The selection is kept on the strip, not on the layer, so choosing a piece later does not
    // lose the commander.
    select(*layer.child(kRosterStrip), &entry);
    ConfigScene::showRoleInfo(layer, commanderRow(entry.tag()));
    showListsOf(layer, entry.tag());
    disable(layer, {kHire, kDismiss, kEquip, kUnequip});
}

void addRosterEntry(Node& layer, Node& strip, int rosterKey, const RosterRecord& record) {
    // Taken before the entry is added, so the first one lands at 0 and the third at 144.
    const float x = kRosterCell * static_cast<float>(strip.children().size());
    Layout* entry = strip.add(GameEffect::drawRoleInfo(commanderRow(rosterKey)), {.tag = rosterKey, .at = Point{x, 0}});
    // A record may have no "hp" at all, and then the commander does not count as fallen. A fallen
    // one is greyed but can still be selected.
    const bool hasFallen = record.has("hp") && record["hp"] < 1;
    if (hasFallen) entry->child("roleImg")->setColor(GameEffect::kDisabledColor);
    // The entry's pointer is kept by the entry's own handler, so it does not need an owner of its
    // own.
    entry->setTouchHandler(onTap(layer, [entry](Node& screen) { roleSelectCallback(screen, *entry); }));
}

void configExploreCallback(Node&) {
    if (isBusy()) return;
    GameLogic& game = *GameLogic::getInstance();
    // Left set on the way out: the battle's touch and menu handlers turn input away while it
    // holds.
    game.uiBusy = true;
    GameEffect::playSound(SOUND_OPEN);
    GameEffect::playBGM(MUSIC_DEPLOYMENT);
    game.battleOn = true;
    Director::getInstance().replaceScene(StageScene::createScene());
}

void configSaveCallback(Node&) {
    if (isBusy()) return;
    GameEffect::playSound(SOUND_OPEN);
    // Set before the slot screen is created. That screen is pushed on top, so this one survives
    // beneath it and enters again afterwards.
    GameLogic::getInstance()->opState = OP_CAMP_SAVE;
    Director::getInstance().pushScene(RecordScene::createScene());
}

void configHomeYesCallback(Node&) {
    GameEffect::playSound(SOUND_CONFIRM);
    audio::stopMusic();
    // Replaces the scene instead of pushing one, so there is no way back to this screen as it was.
    Director::getInstance().replaceScene(StartScene::createScene());
}

void configHomeCallback(Node& layer) {
    if (isBusy()) return;
    GameEffect::playSound(SOUND_SYSTEM);
    ask(layer, GameEffect::getQuestion(GameEffect::Question::Quit), configHomeYesCallback);
}

// Unlike the side buttons, these need a position in both directions and a depth of their own.
struct ActionButton {
    const char* name;
    const char* image;
    float scale;
    Point at;
    int z;
    void (*callback)(Node& layer);
};

// clang-format off
constexpr SideButton kSceneButtons[] = {
    {"home",    "home.png",  0.8f, 312, configHomeCallback},
    {"save",    "save.png",  0.8f, 232, configSaveCallback},
    {"trade",   "trade.png", 0.8f, 152, configTradeCallback},
    {"explore", "map.png",   0.8f,  72, configExploreCallback},
};

// The names are also the handles by which the buttons are enabled and disabled later.
constexpr ActionButton kActionButtons[] = {
    {kHire,    "add.png",   2.5f, {196, 448}, kBaseZ,       hireMercCallback},
    {kDismiss, "minus.png", 2.5f, {252, 448}, kBaseZ,       dismissMercCallback},
    {kEquip,   "on.png",    2.5f, {196, 326}, kItemButtonZ, equipItemCallback},
    {kUnequip, "off.png",   2.5f, {252, 326}, kItemButtonZ, unequipItemCallback},
    {kSell,    "sell.png",  1.6f, {532, 326}, kItemButtonZ, sellItemCallback},
};
// clang-format on

}  // namespace

Ref<Scene> ConfigScene::createScene() {
    return createSceneOf<ConfigScene>();
}

void ConfigScene::init() {
    addBackdrop(*this);
    for (const SideButton& button : kSceneButtons) addSideButton(*this, button, kBaseZ);
    for (const ActionButton& button : kActionButtons) {
        add(GameEffect::createButton(button.name, button.image, button.scale, onTap(*this, button.callback)),
            {.at = button.at, .z = button.z});
    }
}

void ConfigScene::onEnterFinished() {
    GameEffect::playBGM(MUSIC_PREPARATION);
    // On the way back from the slot screen, the screen is still as the player left it.
    dropPiece(*this);
    closeShop(*this);

    // Comes before showListsOf, because it selects the first commander, whom selectedCommander
    // then finds.
    showRoleList(*this);
    showGold(*this);
    showListsOf(*this, selectedCommander(*this));
    showItemInfo(*this, ITEM_NONE, KIND_WEAPON);
    // No piece is selected after a fresh entry, so there is nothing for these buttons to act on.
    disableAllActions(*this);
    // Released last, when the panels are in place to take input.
    GameLogic::getInstance()->uiBusy = false;
}

void ConfigScene::showRoleList(Node& layer) {
    const auto& roster = GameLogic::getInstance()->roster;
    ScrollView* strip = rebuild(layer, ScrollView::create({768, kRosterCell}, ScrollView::Direction::Horizontal),
                                kRosterStrip, {0, 0}, kBaseZ);
    strip->setBackground({GameEffect::kButtonSkin.frame, {23, 23, 1, 1}});
    strip->setInnerSize({kRosterCell * static_cast<float>(std::max(roster.size(), kFewestRosterCells)), kRosterCell});
    for (const auto& [key, record] : roster) {
        // Commanders whose team is not valid for the current stage are passed over; the entries
        // after them close the gap.
        if (GameLogic::isTeamValid(GameLogic::get_SN(), record["team"])) addRosterEntry(layer, *strip, key, record);
    }
    // With an empty strip there is no one to select, and front() must not be called.
    if (!strip->children().empty()) {
        select(*strip, strip->children().front().get());
        showRoleInfo(layer, commanderRow(selectedCommander(layer)));
    }
    // Goes through rebuild because this runs at each entry, and adding would pile up arrows.
    rebuild(layer, Button::create("arrow3.png"), "roleDown", {784, 36}, kBaseZ)->setScale(0.5f);
}

void ConfigScene::showRoleInfo(Node& layer, const UnitRecord& commander) {
    rebuild(layer, GameEffect::getCmdInfo(layer, commander, GameEffect::PanelStyle::Roster, {168, 360}), "RoleInfo",
            {0, 120}, kCommanderPanelZ);
}

void ConfigScene::showGold(Node& layer) {
    // The frame and its text are made on the first call only; later calls just change the number.
    if (!layer.child(kGoldPanel)) {
        Layout* panel = rebuild(layer, GameEffect::createFrame({168, 48}), kGoldPanel, {0, 72});
        panel->add(ImageView::fromFrame("gold.png"), {.at = Point{24, 24}, .scale = 0.7f});
        panel->add(GameEffect::fitted(Text::create("", 32, GameEffect::kTextColor), 104),
                   {.name = kGoldPanel, .at = Point{104, 24}});
    }
    // The panel and the text inside it share one name, so the lookup goes through the panel to its
    // child.
    layer.child(kGoldPanel)->child<Text>(kGoldPanel)->setText(Help::intToString(GameLogic::get_G()));
}
