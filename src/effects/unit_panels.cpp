/*
 * Builds the widgets that describe one unit, from its record and the rules in `GameLogic`.
 * `getCmdInfo` puts a heading above a set of pages, and `getTrpInfo` sets a troop out in columns;
 * both are put together from smaller builders that can also be called alone. The style decides
 * where figures such as defence and resistances come from: in battle they are looked up by the
 * unit's tag, otherwise they are worked out from class, rank and equipment. Positions are mostly
 * counted down from a panel's top edge, so a change to one height or offset tends to need a
 * matching change in its neighbours.
 */
#include "effects/unit_panels.h"

#include <algorithm>
#include <array>

#include "effects/item_panels.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "effects/text.h"
#include "effects/widgets.h"
#include "engine/ui/scroll_view.h"
#include "logic/game_logic.h"

namespace GameEffect {

using namespace engine;
using std::to_string;

namespace {

// The overview fills this from the top: 96 of figures, 48 of items and 48 of resistances leave 32
// at the bottom, where the roster's arrow stands.
constexpr Size kPageSize{168, 224};
constexpr Size kResistancesSize{160, 48};
// Four rows of this height make up the 96 that `createPages` gives to `getCmdData`.
constexpr float kLineHeight = 24;
/// Between a line's end and whatever follows it.
constexpr float kGap = 4;
/// Keeps a line's start clear of the panel's gilding.
constexpr float kIndent = 5;
/// Less would not show between the bar's rounded ends.
constexpr int kLeastExpShown = 10;

// The pointer to member lets `drawResis` read each percentage in one loop.
struct Element {
    const char* icon;
    int Resistances::*percent;
    Color color;
};

// The order here is the order on screen, from left to right. `drawResis` has room for exactly
// five.
constexpr std::array kElements{
    Element{"FR.png", &Resistances::fr, kOrange}, Element{"CR.png", &Resistances::cr, kMpColor},
    Element{"LR.png", &Resistances::lr, kYellow}, Element{"WR.png", &Resistances::wr, kGreen},
    Element{"HR.png", &Resistances::hr, kWhite},
};

/// Starts the label at the point, and keeps it left of `right`.
void addLine(Node& panel, const Ref<Text>& label, Point start, float right) {
    // The width left is counted from the start: a level at x 5 that must end before 56 gets 47,
    // and a longer text is condensed to that.
    panel.add(leftAligned(fitted(label, right - kGap - start.x)), {.at = start});
}

Ref<Text> figures(const std::string& text, Color color = kWhite) {
    return Text::create(text, GameLogic::fontName, GameLogic::fontSize, color);
}

std::string outOf(int value, int most) {
    return to_string(value) + "/" + to_string(most);
}

CommandBonus bonusOnMap(const Node& layer, const UnitRecord& unit) {
    // Takes the board's width from the layer's map; with no map that width is 0.
    return GameLogic::getReviseAD(unit[PROP_TAG], unit[PROP_GID], getStageMapSize(layer).width);
}

Resistances resistancesOf(const Node& layer, const UnitRecord& unit, PanelStyle style) {
    if (style != PanelStyle::Battle) {
        return GameLogic::getResis(unit[PROP_NUM], unit[PROP_RANK], unit[PROP_WP], unit[PROP_AR], unit[PROP_OM]);
    }
    // A battle panel can be asked for on a layer without a map. The lookup by tag is then skipped
    // and default resistances are shown.
    return getMap(layer) ? GameLogic::getResis(unit[PROP_TAG], getStageMapSize(layer).width) : Resistances{};
}

/// Those of a commander's figures that depend on the style.
struct CommanderFigures {
    // The order of the fields matters: `figuresOf` fills them by position and `getCmdData` unpacks
    // them by position.
    std::string hp, mp;
    int defence = 0;
    CommandBonus bonus;
};

CommanderFigures figuresOf(const Node& layer, const UnitRecord& unit, PanelStyle style) {
    const int num = unit[PROP_NUM];
    // The rank passed is the constant for commanders, not the unit's own `PROP_RANK`;
    // `troopHeadline` does the same with the one for troops.
    const int maxMp = GameLogic::getMaxMP(num, RANK_CMD, unit[PROP_WP], unit[PROP_OM]);
    if (style == PanelStyle::Battle) {
        // Battle shows what is left out of the most, such as "30/45". The other styles show a
        // single number: the record's HP and the greatest MP.
        return {outOf(unit[PROP_HP], GameLogic::getClass(num).hp), outOf(unit[PROP_MP], maxMp),
                GameLogic::getDF(unit[PROP_TAG]).total(), bonusOnMap(layer, unit)};
    }
    return {to_string(unit[PROP_HP]), to_string(maxMp),
            GameLogic::getDF(num, unit[PROP_RANK], unit[PROP_WP], unit[PROP_AR], unit[PROP_OM]).total(),
            GameLogic::getReviseAD(num, unit[PROP_WP], unit[PROP_OM], unit[PROP_LV])};
}

std::string commanderMovement(const UnitRecord& unit) {
    // The movement type's name and the points are joined without a space, and `getCmdData` puts
    // "MV" in front.
    return GameLogic::getMMName(GameLogic::getMM(unit[PROP_NUM], unit[PROP_RANK], unit[PROP_OM])) +
           to_string(GameLogic::getMaxMV(unit[PROP_NUM], unit[PROP_AR], unit[PROP_OM], unit[PROP_MM]));
}

std::string troopHeadline(const UnitRecord& unit, PanelStyle style) {
    const int num = unit[PROP_NUM];
    // With 30 HP left of 45 this gives "30/45" in battle and "45" elsewhere, where the record's
    // current value is not read.
    const auto points = [&](PROP field, int most) {
        return style == PanelStyle::Battle ? outOf(unit[field], most) : to_string(most);
    };
    const int maxMp = GameLogic::getMaxMP(num, RANK_TRP, unit[PROP_WP], unit[PROP_OM]);
    // A troop whose greatest MP is 0 gets no MP entry at all.
    return getTroopName(num) + " HP" + points(PROP_HP, GameLogic::getTroopType(num).hp) +
           (maxMp > 0 ? " MP" + points(PROP_MP, maxMp) : "");
}

std::string troopFigures(const Node& layer, const UnitRecord& unit, PanelStyle style) {
    const std::string attack = "AT" + to_string(unit[PROP_AT]);
    const std::string move = " MV" + GameLogic::getMMName(unit[PROP_MM]);
    // Outside battle defence and movement are the record's own fields, and no bonus is shown.
    if (style != PanelStyle::Battle) return attack + " DF" + to_string(unit[PROP_DF]) + move + to_string(unit[PROP_MV]);

    const int tag = unit[PROP_TAG];
    const CommandBonus bonus = bonusOnMap(layer, unit);
    // In battle the commander's bonus stays apart from the base figure: an attack of 20 with a
    // bonus of 3 reads "AT20+3".
    return attack + "+" + to_string(bonus.a) + " DF" + to_string(GameLogic::getDF(tag).total()) + "+" +
           to_string(bonus.d) + move + to_string(GameLogic::getMaxMV(tag));
}

Ref<ImageView> mapImage(int xseq, int yseq) {
    return ImageView::fromFrame(GameLogic::getMapUnitImg(xseq, yseq).first);
}

void addHeading(Node& panel, const UnitRecord& unit) {
    constexpr float kBarLeft = 56;
    constexpr Size kBarSize{102, 13};
    const auto [width, height] = panel.size();
    panel.add(getFaceImage(unit), {.at = Point{34, height - 34}});
    // The image is null for a unit without a category, so it has to be tested before it is added.
    if (const auto category = getCatagoryImage(unit)) panel.add(category, {.at = Point{width - 52, height - 32}});
    addLine(panel, getRoleName(unit), {kIndent, height - 78}, width);
    addLine(panel, getCmdName(unit), {kIndent, height - 101}, width);
    // The level shares its line with the experience bar, so it is condensed to end before the
    // bar's left edge.
    addLine(panel, getCmdLV(unit), {kIndent, height - 124}, kBarLeft);
    // An enemy has no experience bar. Whatever is added below this line is missing for enemies
    // too.
    if (unit[PROP_FAC] == FACTION_ENEMY) return;
    // The position is the bar's middle: 56 + 102 / 2 = 107, so the bar runs from 56 to 158.
    panel.add(getExpBar(unit, kBarSize), {.name = "exp", .at = Point{kBarLeft + kBarSize.width / 2, height - 124}});
}

Ref<PageView> createPages(const Node& layer, const UnitRecord& unit, PanelStyle style) {
    const Ref<Layout> overview = Layout::create(kPageSize);
    // Each block starts where the one above ends: the figures cover 128 to 224, the items 80 to
    // 128 and the resistances 32 to 80.
    overview->add(getCmdData(layer, unit, style, {kPageSize.width, 96}), {.at = Point{0, 128}});
    overview->add(getCmdItem(unit, {kPageSize.width, 48}), {.at = Point{0, 80}});
    overview->add(drawResis(layer, unit, style), {.at = Point{0, 32}});

    Ref<PageView> pages = PageView::create(kPageSize);
    for (const Ref<Layout>& page : {overview, getCmdMagic(unit, kPageSize)}) {
        // Only these two pages get the arrow, centred at half of 168; the page added after the
        // loop is the last and has nothing below it.
        if (style == PanelStyle::Roster) page->add(createMoreArrow(), {.at = Point{84, 12}});
        pages->addPage(page);
    }
    pages->addPage(getProInfo(unit, kPageSize));
    return pages;
}

}  // namespace

Ref<Layout> getCmdInfo(const Node& layer, const UnitRecord& unit, PanelStyle style, Size size) {
    Ref<Layout> panel = Layout::create(size, kPanelSkin);
    addHeading(*panel, unit);
    // The pages are 224 high, so their top lies 136 below the panel's. That is where the heading's
    // last line ends: its centre is at 124, plus half a line of 12.
    panel->add(createPages(layer, unit, style), {.name = "pages", .at = Point{0, size.height - 360}});
    // The battle's taller panel has room to show the first spells whatever the page.
    if (style == PanelStyle::Battle) panel->add(getCmdMagic(unit, kPageSize), {.at = Point{0, -80}});
    return panel;
}

Ref<Layout> getTrpInfo(const Node& layer, const UnitRecord& unit, PanelStyle style, Size size) {
    constexpr float kLastColumnWidth = 88;
    const float middle = size.height / 2;
    // A class change shows nothing in the last column, so the other columns move right into its
    // space.
    const float right = size.width - (style == PanelStyle::ClassChange ? 0 : kLastColumnWidth);
    // 208 is the resistances' 160 plus 48 for the spell's icon. A roster panel 600 wide has
    // `right` at 512 and the resistances from 304 to 464.
    const float resistancesLeft = right - 208;

    Ref<Layout> panel = Layout::create(size, kPanelSkin);
    panel->add(mapImage(unit[PROP_XSEQ], unit[PROP_YSEQ]), {.at = Point{24, middle}});
    addLine(*panel, Text::create(troopHeadline(unit, style), GameLogic::fontSize), {48, middle + 12}, resistancesLeft);
    addLine(*panel, figures(troopFigures(layer, unit, style)), {48, middle - 12}, resistancesLeft);
    panel->add(drawResis(layer, unit, style), {.at = Point{resistancesLeft, middle - kResistancesSize.height / 2}});

    const auto& spells = GameLogic::getInstance()->troopMagic;
    // Troops without a spell have no entry; `find` leaves the shared table as it is, where
    // indexing would add one.
    if (const auto spell = spells.find(unit[PROP_NUM]); spell != spells.end()) {
        panel->add(ImageView::fromFrame(GameLogic::getSkillImg(spell->second)),
                   {.at = Point{right - 24, middle + 8}, .scale = 0.5f, .z = 10});
    }

    const Point lastColumn{size.width - kLastColumnWidth / 2, middle};
    if (style == PanelStyle::Roster) {
        // The price is condensed to 80, the column's 88 less a gap on both sides.
        const auto price = Text::create(to_string(unit[PROP_COST]) + "G", 24, kTextColor);
        panel->add(fitted(price, kLastColumnWidth - 2 * kGap), {.at = lastColumn, .z = 20});
    } else if (const auto category = getCatagoryImage(unit); category && style == PanelStyle::Battle) {
        panel->add(category, {.at = lastColumn});
    }
    return panel;
}

Ref<Layout> drawRoleInfo(const UnitRecord& unit) {
    constexpr Size kSize{72, 72};
    Ref<Layout> entry = Layout::create(kSize);
    entry->add(getFaceImage(unit), {.name = "roleImg", .at = kSize.center(), .z = 5});
    // Drawn above the portrait but hidden; the owner of the list shows it by name to mark an
    // entry.
    entry->add(ImageView::fromFrame("cursor.png"),
               {.name = kCursorName, .at = kSize.center(), .scale = 1.5f, .z = 10, .visible = false});
    return entry;
}

Ref<Layout> getCmdData(const Node& layer, const UnitRecord& unit, PanelStyle style, Size size) {
    const auto [hp, mp, defence, bonus] = figuresOf(layer, unit, style);
    // The weapon's power is added here in every style, while the commander's bonus has a row of
    // its own.
    const int attack = unit[PROP_AT] + GameLogic::getWeaponPow(unit[PROP_WP]);
    const int range = GameLogic::getMaxRNG(unit[PROP_NUM], unit[PROP_OM]);

    constexpr float kColumnGap = 3;
    Ref<Layout> rows = Layout::create(size);
    // `y` is the middle of the row being added. With a height of 96 the rows stand at 84, 60, 36
    // and 12, so the order of the `addRow` calls is the order on screen.
    float y = size.height - kLineHeight / 2;
    const auto addRow = [&](const Ref<Text>& left, const Ref<Text>& right) {
        addLine(*rows, left, {kIndent, y}, size.width / 2);
        addLine(*rows, right, {size.width / 2 + kColumnGap, y}, size.width);
        y -= kLineHeight;
    };
    addRow(figures("HP" + hp, kHpColor), figures("MP" + mp, kMpColor));
    addRow(Text::create("AT" + to_string(attack), 23), Text::create("DF" + to_string(defence), 23));
    addRow(Text::create("A+" + to_string(bonus.a), 23), Text::create("D+" + to_string(bonus.d), 23));
    addRow(Text::create("MV" + commanderMovement(unit), 22, kMoveColor),
           Text::create("RNG " + to_string(range), 22, kMoveColor));
    return rows;
}

Ref<Layout> drawResis(const Node& layer, const UnitRecord& unit, PanelStyle style) {
    const Resistances resistances = resistancesOf(layer, unit, style);
    Ref<Layout> row = Layout::create(kResistancesSize);
    // Columns are 32 wide with their middles at 16, 48, 80, 112 and 144, which fills the row's
    // 160.
    float x = 16;
    for (const auto& [icon, percent, color] : kElements) {
        row->add(ImageView::fromFrame(icon), {.at = Point{x, 31}});
        row->add(Text::create(to_string(resistances.*percent), GameLogic::fontName, GameLogic::fontSizeSmall, color),
                 {.at = Point{x, 10}});
        x += 32;
    }
    return row;
}

Ref<Layout> getCmdItem(const UnitRecord& unit, Size size) {
    Ref<Layout> row = Layout::create(size);
    for (int kind : {KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT}) {
        const int item = unit[GameLogic::getItemField(kind)];
        // A slot without an item stays empty, and the others keep their places.
        if (!GameLogic::isItem(kind, item)) continue;
        // The middle of one of three equal columns: for kinds 0, 1 and 2 in a row 168 wide, x is
        // 28, 84 and 140.
        const Point at{size.width * static_cast<float>(2 * kind + 1) / 6, size.height / 2};
        row->add(ImageView::fromFrame(GameLogic::getItemImg(item, kind)), {.at = at, .scale = 2.5f});
    }
    return row;
}

Ref<Layout> getCmdMagic(const UnitRecord& unit, Size size) {
    Ref<Layout> page = Layout::create(size);
    int index = 0;
    for (int spell : GameLogic::getMagicList(unit[PROP_NUM], unit[PROP_LV], unit[PROP_WP], unit[PROP_OM])) {
        // `row` must be worked out before `index` is raised. The fifth spell has index 4, so it
        // lands in row 1, column 1: x is 84, and y is 72 below the top.
        const int row = index / 3, column = index++ % 3;
        const Point at{static_cast<float>(28 + 56 * column), size.height - static_cast<float>(24 + 48 * row)};
        page->add(ImageView::fromFrame(GameLogic::getSkillImg(spell)), {.at = at, .scale = 0.8f});
    }
    return page;
}

Ref<Slider> getExpBar(const UnitRecord& unit, Size size) {
    Ref<Slider> bar = Slider::create(size, {kSliderTrack, kSliderFill});
    // Experience below 10 is drawn as 10 and above 100 as 100; the record itself is unchanged.
    bar->setPercent(std::clamp(unit[PROP_EXP], kLeastExpShown, 100));
    // The slider only displays a value, so the player must not be able to drag it.
    bar->setTouchable(false);
    return bar;
}

Ref<Text> getCmdLV(const UnitRecord& unit) {
    return Text::create("LV" + to_string(unit[PROP_LV]), 24);
}

Ref<ImageView> getCatagoryImage(const UnitRecord& unit) {
    const std::string frame = GameLogic::getImgCTG(unit[PROP_CTG]);
    // An empty frame name becomes null instead of an image, and callers have to test for it.
    return frame.empty() ? nullptr : ImageView::fromFrame(frame);
}

Ref<ImageView> getFaceImage(const UnitRecord& unit) {
    return ImageView::fromFrame(GameLogic::getRoleInfo(unit).portrait);
}

Ref<ImageView> getTroopImage(int num) {
    const TrpRecord& type = GameLogic::getTroopType(num);
    return mapImage(type.xseq, type.yseq);
}

}  // namespace GameEffect
