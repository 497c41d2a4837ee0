/*
 * Keeps the selection on the preparation screen and builds the cells, strips and arrows that its
 * files share. A holder's user object is its selection, and a child named "cursor" marks it:
 * makeSelectable() adds that child, and select() moves the mark. Callbacks then read the tag of
 * the user object to learn what was chosen.
 */
#include "scenes/front/preparation.h"

#include "effects/animations.h"
#include "effects/widgets.h"
#include "logic/game_logic.h"
#include "scenes/front/front_screen.h"

using namespace engine;

namespace preparation {
namespace {

constexpr const char* kCursor = "cursor";
constexpr float kArrowScrollSeconds = 0.1f;

}  // namespace

int selectedCommander(const Node& layer) {
    const Node* entry = layer.child(kRosterStrip)->userObject();
    // An entry's tag is its roster key. Without an entry the roster must not be empty, since its
    // first key is read.
    return entry ? entry->tag() : GameLogic::getInstance()->roster.begin()->first;
}

UnitRecord commanderRow(int rosterKey) {
    return GameLogic::createCMD(GameLogic::getInstance()->roster.at(rosterKey));
}

void makeSelectable(Node& layer, Widget& picture, float cursorScale, std::function<void(Node& layer)> selected) {
    picture.add(ImageView::fromFrame("cursor.png"),
                {.name = kCursor, .at = picture.size().center(), .scale = cursorScale, .z = kMarkZ, .visible = false});
    picture.setTouchHandler(front::onTap(layer, [&picture, selected = std::move(selected)](Node& screen) {
        select(screen, &picture);
        selected(screen);
    }));
}

void select(Node& holder, Node* node) {
    // The previous node must still exist with its cursor, so clear the selection before removing
    // its piece. Selecting the same node again leaves its cursor shown.
    if (const Node* previous = holder.userObject()) previous->child(kCursor)->setVisible(false);
    holder.setUserObject(node);
    if (node) node->child(kCursor)->setVisible(true);
}

void disable(const Node& layer, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) GameEffect::toggleButton(layer, button, false);
}

void disableAllActions(const Node& layer) {
    disable(layer, {kHire, kDismiss, kEquip, kUnequip, kSell});
}

Point cellCenter(int index) {
    return {kCell * (static_cast<float>(index) + 0.5f), kCell / 2};
}

Ref<ScrollView> createStrip(float width, float innerWidth) {
    auto strip = ScrollView::create({width, kCell}, ScrollView::Direction::Horizontal);
    strip->setInnerSize({innerWidth, kCell});
    return strip;
}

Ref<Button> createScrollArrow(Node& layer, const char* scrollView, float scale) {
    const auto scroll = [scrollView](Node& screen) {
        // Looked up by name at each tap, so a rebuilt view is found. When the view is removed, its
        // arrow must go too.
        screen.child<ScrollView>(scrollView)->scrollToEnd(kArrowScrollSeconds);
    };
    return GameEffect::createButton("", "arrow.png", scale, front::onTap(layer, scroll));
}

void pulseGold(const Node& layer) {
    // The panel has a child of its own name, and it is that child which is scaled.
    GameEffect::doScale(0.2f, *layer.child(kGoldPanel)->child(kGoldPanel), 1.6f, 1, true);
}

}  // namespace preparation
