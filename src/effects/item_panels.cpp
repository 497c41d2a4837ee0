/*
 * Lays out item rows, class gains and save cards at fixed coordinates that grow upwards from the
 * lower-left corner. drawItemInfo fills a row that the caller already has, while the other
 * functions create a layout and return it for the caller to place. Both class pages take their
 * lists from gainsOf and their level labels from addLevel, so a class's gains come in the same
 * order on each.
 */
#include "effects/item_panels.h"

#include "effects/style.h"
#include "effects/text.h"
#include "effects/unit_panels.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect {

using namespace engine;

namespace {

/// The spells or troop types that a class gains, each with its level, the earliest first.
std::vector<std::pair<int, int>> gainsOf(const std::map<int, std::map<int, int>>& table, int num) {
    // Each pair holds the spell or troop type first and the level second: a class with {3: 12, 7:
    // 4} gives (7, 4), (3, 12).
    return Help::sortMapByValue(Help::lookUp(table, num));
}

/// Two cells to a row, from the top.
Point cell(int index, Point first, Size pitch) {
    // Index 3 is row 1, column 1. From {199, 348} with a pitch of {187, 72} that is {386, 276}.
    const int row = index / 2, column = index % 2;
    return {first.x + pitch.width * static_cast<float>(column), first.y - pitch.height * static_cast<float>(row)};
}

void addLevel(Node& page, int level, Point at, float width) {
    constexpr float kScale = 0.5f;
    // The width is meant as seen on the page, after scaling. For 40 the text is fitted to 80 and
    // then drawn at half size.
    page.add(fitted(Text::bitmap("LV" + std::to_string(level), kBannerFont), width / kScale),
             {.at = at, .scale = kScale, .z = 5});
}

void addSpell(Node& page, int spell, int level, Point at) {
    const Node* icon = page.add(ImageView::fromFrame(GameLogic::getSkillImg(spell)), {.at = at});
    // The level lies over the icon, so the icon's width is its limit.
    addLevel(page, level, at, icon->size().width);
}

/// Where the lines of a save slot's card stand.
struct CardLayout {
    Size size;
    Skin skin;
    Point title, secondLine, thirdLine, date, time;
    // As seen on the card. drawSaveInfo divides it by a label's scale before fitting.
    float lineWidth;
};

// clang-format off
constexpr CardLayout kLargeCard{{720, 120}, kButtonSkin, {100,  60}, {300,  90}, {300, 30}, {475,  60}, {640, 60}, 170};
// The third line has no place here because drawSaveInfo draws it on the large card only.
constexpr CardLayout kSmallCard{{180, 360}, kPanelSkin,  { 90, 300}, { 90, 220}, {},        { 90, 140}, { 90, 60}, 160};
// clang-format on

constexpr size_t kDateLength = 10;
constexpr size_t kTimeLength = 8;

}  // namespace

void drawItemInfo(Node& row, int item, int kind, int price) {
    constexpr float kPictureWidth = 44;
    const auto [width, height] = row.size();
    row.add(ImageView::fromFrame(GameLogic::getItemImg(item, kind)),
            {.name = "img", .at = Point{kPictureWidth / 2, height / 2}, .scale = 2.5f, .z = 10});
    // Added before the description, whose width depends on where the price begins. In a row 400
    // wide, a price 60 wide starts at 336, which leaves the description 336 - 4 - 44 = 288.
    const Node* cost = row.add(rightAligned(Text::create(std::to_string(price) + "G", GameLogic::fontSize, kTextColor)),
                               {.name = "costG", .at = Point{width - 4, 12}, .z = 10});

    // The description wraps before it reaches the price.
    const Size size{cost->boundingBox().x - 4 - kPictureWidth, height - 8};
    RichText* text = row.add(RichText::create(size, "", GameLogic::fontSize),
                             {.name = "description", .at = Point{kPictureWidth + size.width / 2, height / 2}});
    // The name and the description are looked up by kind and then item, the picture above by item
    // and then kind. Both are plain ints, so the compiler will not catch a swap.
    setTextToFit(*text, "[" + getItemName(kind, item) + "]" + getItemDescription(kind, item), GameLogic::fontSize,
                 size.height);
}

// Spells run down from the top and troops from the middle, and the two lists do not know of each
// other. A spell row takes 56, so a page 224 high holds two rows, or four spells, above the
// troops.
Ref<Layout> getProInfo(const UnitRecord& unit, Size size) {
    const GameLogic& game = *GameLogic::getInstance();
    Ref<Layout> page = Layout::create(size);
    for (int index = 0; const auto& [spell, level] : gainsOf(game.proMagic, unit[PROP_NUM])) {
        addSpell(*page, spell, level, cell(index++, {42, size.height - 28}, {84, 56}));
    }
    for (int index = 0; const auto& [troop, level] : gainsOf(game.proTroops, unit[PROP_NUM])) {
        const Point at = cell(index++, {21, size.height / 2 - 22}, {84, 44});
        addLevel(*page, level, at, 40);
        page->add(getTroopImage(troop), {.at = at + Point{42, 0}});
    }
    return page;
}

Ref<Layout> bindProInfo(const Node& layer, int num) {
    const GameLogic& game = *GameLogic::getInstance();
    UnitRecord sample = GameLogic::createCMD(GameLogic::getClass(num));
    // The panels below need a whole unit record, so a commander of the class is created just to be
    // drawn. With ITEM_NONE in these three, no item is shown as part of the class.
    sample[PROP_WP] = sample[PROP_AR] = sample[PROP_OM] = ITEM_NONE;

    Ref<Layout> page = Layout::create({546, 384});
    page->add(getCmdData(layer, sample, PanelStyle::Roster, {168, 96}), {.at = Point{4, 288}});
    page->add(drawResis(layer, sample, PanelStyle::Roster), {.at = Point{4, 240}});
    for (int index = 0; const auto& [spell, level] : gainsOf(game.proMagic, num)) {
        const Point at = cell(index++, {199, 348}, {187, 72});
        addSpell(*page, spell, level, at);
        page->add(fitted(Text::create(getMagicName(spell), GameLogic::fontSize, kTextColor), 122),
                  {.at = at + Point{93, 0}});
    }
    // Each troop takes a full row of 48, at 192, 144, 96, 48 and 0, so five fit above the foot of
    // the page. The level is centred on its row, to the left of the troop's panel.
    for (Point at{52, 192}; const auto& [type, level] : gainsOf(game.proTroops, num)) {
        const UnitRecord troop = GameLogic::createTRP(GameLogic::getTroopType(type));
        page->add(getTrpInfo(layer, troop, PanelStyle::ClassChange, {494, 48}),
                  {.name = "mercenaryInfo", .at = at, .z = 5});
        addLevel(*page, level, {28, at.y + 24}, 44);
        at.y -= 48;
    }
    return page;
}

Ref<Layout> drawSaveInfo(const SaveCard& card) {
    const CardLayout& layout = card.large ? kLargeCard : kSmallCard;
    Ref<Layout> panel = Layout::create(layout.size, layout.skin);
    const auto addLine = [&](const Ref<Text>& label, Point at, float scale = 1) {
        // At scale 0.8 a line width of 170 becomes 212.5 before scaling, which is 170 again on the
        // card.
        panel->add(fitted(label, layout.lineWidth / scale), {.at = at, .scale = scale});
    };
    addLine(Text::bitmap(card.title, kBannerFont), layout.title);
    addLine(Text::create(card.secondLine, GameLogic::fontName, 32, kTextColor), layout.secondLine);
    if (card.large && !card.thirdLine.empty()) {
        addLine(Text::bitmap(card.thirdLine, kCounterFont, kHpColor), layout.thirdLine);
    }
    // The character between date and time is skipped. A stamp longer than the date has at least 11
    // characters, so the substr from 11 cannot throw; a shorter or empty one draws neither line.
    if (card.timeStamp.size() > kDateLength) {
        addLine(Text::bitmap(card.timeStamp.substr(0, kDateLength), kCounterFont), layout.date, 0.8f);
        addLine(Text::bitmap(card.timeStamp.substr(kDateLength + 1, kTimeLength), kCounterFont), layout.time, 0.8f);
    }
    return panel;
}

}  // namespace GameEffect
