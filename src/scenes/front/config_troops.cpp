/*
 * Shows the commander's hired troops and the types for hire, and carries out hiring and dismissal.
 * A tapped piece becomes the layer's user object, and its tag tells the callbacks what to act on:
 * a troop type in the strip of types, a position among the commander's troops in the hired row.
 * The tap also switches the hire and dismiss buttons to suit that meaning. Both callbacks end up
 * in payAndRefresh(), which rebuilds the hired row and the purse.
 */
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/unit_panels.h"
#include "effects/widgets.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "scenes/front/config_scene.h"
#include "scenes/front/front_screen.h"
#include "scenes/front/preparation.h"

using namespace engine;
using namespace front;
using namespace preparation;

namespace {

/// The first two cells of the hired troops' row belong to the hire and dismiss buttons.
constexpr int kFirstTroopCell = 2;
constexpr float kTypeWidth = 102;
// The strip's 540 units hold five types (510) but not six (612), so the scroll arrow appears from
// the sixth on.
constexpr size_t kTypesInView = 5;

void showTroopPanel(Node& layer, int type) {
    layer.removeChild(kItemPanel);
    const UnitRecord troop = GameLogic::createTRP({{"num", type}});
    rebuild(layer, GameEffect::getTrpInfo(layer, troop, GameEffect::PanelStyle::Roster, {552, 48}), kTroopPanel,
            {168, 74});
}

void mercSelectCallback(Node& layer, int type) {
    showTroopPanel(layer, type);
    disable(layer, {kHire, kEquip, kUnequip});
    GameEffect::toggleButton(layer, kDismiss, true);
}

void mercTypeSelectCallback(Node& layer, int type) {
    showTroopPanel(layer, type);
    disableAllActions(layer);
    GameEffect::toggleButton(layer, kHire, true);
}

Ref<ImageView> createTroopPiece(Node& layer, int type, void (*selected)(Node& layer, int type)) {
    Ref<ImageView> picture = GameEffect::getTroopImage(type);
    picture->setScale(1.4f);
    makeSelectable(layer, *picture, 0.9f, [=](Node& screen) { selected(screen, type); });
    return picture;
}

// A negative price pays gold back. Pieces taken from the hired row before this call are no longer
// in it afterwards.
void payAndRefresh(Node& layer, int rosterKey, int price) {
    GameLogic::set_G(GameLogic::get_G() - price);
    ConfigScene::showMerc(layer, rosterKey);
    ConfigScene::showGold(layer);
}

}  // namespace

void ConfigScene::showMerc(Node& layer, int rosterKey) {
    Layout* row = rebuild(layer, Layout::create({448, kCell}), kHiredTroops, {168, 424});
    const UnitRecord commander = commanderRow(rosterKey);
    const int slots = GameLogic::getMaxMercCount(GameLogic::getMaxRNG(commander[PROP_NUM], commander[PROP_OM]));
    // The frames show how many troops the commander may have. Slot 0 is cell 2, centred at 56 *
    // 2.5 = 140.
    for (int slot = 0; slot < slots; ++slot) {
        row->add(ImageView::fromFrame("frame4.png"),
                 {.name = "frame", .at = cellCenter(kFirstTroopCell + slot), .scale = 2, .z = kFrameZ});
    }
    // The index counted here becomes the tag, and dismissMercCallback() steps the same distance
    // from the start of the range to find the troop.
    auto [merc, end] = GameLogic::getInstance()->mercs.equal_range(rosterKey);
    for (int index = 0; merc != end; ++merc, ++index) {
        row->add(createTroopPiece(layer, merc->second["num"], mercSelectCallback),
                 {.name = "merc", .tag = index, .at = cellCenter(kFirstTroopCell + index), .z = kPieceZ});
    }
}

void ConfigScene::showMercList(Node& layer, int rosterKey) {
    const UnitRecord commander = commanderRow(rosterKey);
    const std::vector<int> types = GameLogic::getTroopList(commander[PROP_NUM], commander[PROP_LV]);
    ScrollView* strip =
        rebuild(layer, createStrip(540, kTypeWidth * static_cast<float>(types.size())), kTroopTypes, {168, 364});
    for (float left = 0; const int type : types) {
        const std::string price = Help::intToString(GameLogic::getTroopType(type).cost) + "G";
        strip->add(ImageView::sliced(GameEffect::kButtonSkin, {kTypeWidth, kCell}),
                   {.name = "frame", .at = Point{left + 56, 28}});
        strip->add(createTroopPiece(layer, type, mercTypeSelectCallback),
                   {.tag = type, .at = Point{left + 36, 28}, .z = kPieceZ});
        strip->add(Text::create(price, 22, GameEffect::kTextColor), {.at = Point{left + 72, 20}, .z = kMarkZ});
        left += kTypeWidth;
    }
    // Removed even if the new list is short, or the arrow of a longer one would stay.
    layer.removeChild(kTroopTypesArrow);
    if (types.size() > kTypesInView) {
        rebuild(layer, createScrollArrow(layer, kTroopTypes, 0.5f), kTroopTypesArrow, {704, 396}, kArrowZ);
    }
}

void preparation::hireMercCallback(Node& layer) {
    GameEffect::playSound(SOUND_CONFIRM);
    if (!layer.userObject() || isBusy()) return;
    const int type = layer.userObject()->tag();
    const int rosterKey = selectedCommander(layer);
    if (!GameLogic::canHire(rosterKey, type)) return refuse();
    // An entry is added for every hire, so a commander can have several troops of one type. The
    // strip of types is not rebuilt, so the type stays selected for another hire.
    GameLogic::getInstance()->mercs.emplace(rosterKey, MercRecord{{"num", type}, {"order", OBJECTIVE_AUTO}});
    payAndRefresh(layer, rosterKey, GameLogic::getTroopType(type).cost);
}

void preparation::dismissMercCallback(Node& layer) {
    GameEffect::playSound(SOUND_CANCEL);
    if (!layer.userObject() || isBusy()) return;
    auto& mercs = GameLogic::getInstance()->mercs;
    const int rosterKey = selectedCommander(layer);
    const int index = layer.userObject()->tag();
    // Counted before the erase. With 3 hired, the 2 that remain are tagged 0 and 1, and 3 - 2 = 1
    // finds the last.
    const auto hired = static_cast<int>(mercs.count(rosterKey));
    // The container holds the troops of all commanders, ordered by key, so a larger index would
    // reach those of the next commander.
    if (index >= hired) return;

    const auto merc = std::next(mercs.lower_bound(rosterKey), index);
    // Read before the erase, which invalidates the iterator. The type's full cost is paid back.
    const int refund = GameLogic::getTroopType(merc->second["num"]).cost;
    mercs.erase(merc);
    payAndRefresh(layer, rosterKey, -refund);

    // The last troop is next, without a cursor, so that repeated taps dismiss one after the other.
    Node* last = layer.child(kHiredTroops)->child(hired - 2);
    // select() would not do here: it would reach for the cursor of the piece that the rebuilt row
    // has dropped.
    layer.setUserObject(last);
    GameEffect::toggleButton(layer, kDismiss, last != nullptr);
}
