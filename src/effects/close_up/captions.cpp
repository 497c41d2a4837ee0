/*
 * Builds the captions of a close-up once, from the records of the two fighting units. Both
 * categories are weighed first, since a rule of one side can mark the other as well, and then the
 * two sides are laid out by the same code. `Side` turns distances from a unit's own edge into
 * positions, which mirrors most of the layout. The counters get the names and tags by which the
 * blows and the hit test later find and lower them.
 */
#include "effects/close_up/captions.h"

#include "effects/animations.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "effects/text.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect::closeUp {

using namespace engine;

namespace {

constexpr float kBandHeight = 172;
constexpr float kCounterDistance = 280;
constexpr float kFontSize = 28;
// Limits on the width as seen on the panel; text that is drawn enlarged has to be fitted to the
// limit divided by its scale.
constexpr float kCounterWidth = 100;
/// The figures stand between the portrait and the counter.
constexpr float kFiguresWidth = 90;
constexpr float kNameIndent = 10;
constexpr float kNameWidth = 144;

// Seen from the side that owns it: `Better` means that its own category has the advantage.
enum class Edge { None, Better, Worse };

/// Notes what the category's rules say about the other, over what is noted already.
void weigh(int category, int other, Edge& own, Edge& others) {
    // A rule that names the other category marks both sides. A `CTG_ANY` rule lifts its owner
    // alone, and does not count against a god category.
    for (const auto& [key, rule] : Help::entriesOf(GameLogic::getInstance()->restraint, category)) {
        if (rule.ctg == other) others = Edge::Worse;
        if (rule.ctg == other || (rule.ctg == CTG_ANY && !isGodCategory(other))) own = Edge::Better;
    }
}

void addEdge(Node& panel, const Side& side, int category, Edge edge) {
    const std::string icon = GameLogic::getImgCTG(category);
    // No arrow either when the category has no picture, as it would have nothing to refer to.
    if (edge == Edge::None || icon.empty()) return;
    panel.add(Sprite::fromFrame(icon), {.at = Point{side.fromEdge(kCounterDistance), 30}, .z = kCaptionZ});

    constexpr float kSmall = 0.8f;
    const bool better = edge == Edge::Better;
    Sprite* arrow = panel.add(Sprite::fromFrame(better ? "arrow2.png" : "arrow4.png"),
                              {.at = Point{side.fromEdge(180), 30}, .scale = kSmall, .z = kCaptionZ});
    arrow->setRotation(better ? -90 : 90);
    // The two arrows swell in turn.
    doScale(0.5f, *arrow, side.defends ? kSmall : 1, side.defends ? 1 : kSmall);
}

void addCounter(Node& panel, const Side& side, int hp, float y) {
    constexpr float kScale = 2;
    // The text is fitted to 100 / 2 = 50, because the scale doubles it afterwards. The tag starts
    // equal to the text, so the counter stands still until a blow lowers the tag.
    panel.add(fitted(Text::bitmap(std::to_string(hp), kBannerFont), kCounterWidth / kScale),
              {.name = side.marks.counter,
               .tag = hp,
               .at = Point{side.fromEdge(kCounterDistance), y},
               .scale = kScale,
               .z = kCaptionZ});
}

void addCommander(Node& panel, const Side& side, const UnitRecord& commander) {
    const RoleInfo info = GameLogic::getRoleInfo(commander);
    panel.add(Sprite::fromFrame(info.portrait), {.at = Point{side.fromEdge(64), 108}, .scale = 2, .z = kCaptionZ});

    // The name in `info` merely decides the source: if it is empty the commander's number gives
    // the name, otherwise the role does.
    const std::string name =
        info.name.empty() ? getCommanderName(commander[PROP_NUM]) : getRoleName(commander[PROP_ROLE]);
    const Ref<Text> label = fitted(Text::create(name, kFontSize), kNameWidth);
    // Anchored at its own edge, so a longer name grows towards the middle.
    panel.add(side.defends ? rightAligned(label) : leftAligned(label),
              {.at = Point{side.fromEdge(kNameIndent), 28}, .z = kCaptionZ});
}

void addFigures(Node& panel, const Side& side, int tag, bool hasBonus) {
    const UnitRecord& unit = GameLogic::unit(tag);
    // The weapon's power is merged into the figure, while the commander's bonus stays apart: 30
    // with a weapon of 12 and a bonus of 5 reads "AT 42+5".
    std::string attack = "AT " + std::to_string(unit[PROP_AT] + GameLogic::getWeaponPow(unit[PROP_WP]));
    std::string defence = "DF " + std::to_string(GameLogic::getDF(tag).total());
    if (hasBonus) {
        // The map is found through the panel's parent, so the panel must already hang in the
        // battle's layer.
        const CommandBonus bonus = GameLogic::getReviseAD(tag, unit[PROP_GID], getStageMapSize(*panel.parent()).width);
        attack += "+" + std::to_string(bonus.a);
        defence += "+" + std::to_string(bonus.d);
    }
    // Both sides' lines are left-aligned, so their starts are fixed instead of mirrored. They
    // reach at most from 133 to 223 and from 577 to 667.
    const auto addLine = [&](const std::string& text, float y) {
        panel.add(leftAligned(fitted(Text::create(text, GameLogic::fontName, kFontSize), kFiguresWidth)),
                  {.at = Point{side.defends ? 577.0f : 133.0f, y}, .z = kCaptionZ});
    };
    addLine(attack, 124);
    addLine(defence, 92);
}

/// A troop fights under its commander's face and name.
void addSide(Node& panel, const Side& side, int tag, Edge edge, float counterY) {
    addCounter(panel, side, GameLogic::pty(tag, PROP_HP), counterY);
    addEdge(panel, side, GameLogic::pty(tag, PROP_CTG), edge);

    const bool isTroop = side.rank == RANK_TRP;
    // A commander stands for itself. A troop whose `PROP_CMD` is below `kFirstTag` has no leader,
    // and so gets no portrait, name or bonus.
    const int commander = isTroop ? GameLogic::pty(tag, PROP_CMD) : tag;
    const bool isLed = commander >= kFirstTag;
    if (isLed) addCommander(panel, side, GameLogic::unit(commander));
    addFigures(panel, side, tag, isTroop && isLed);
}

}  // namespace

void addCaptions(Node& panel, int attackerTag, int defenderTag) {
    const Ref<Sprite> versus = Sprite::fromFrame("versus.png");
    // Puts the picture's upper edge level with the top of the band: a height of 60 gives 172 - 30
    // = 142. The counters share this height.
    const float y = kBandHeight - versus->size().height / 2;
    panel.add(versus, {.at = Point{getFrameSize().width / 2, y}, .z = kCaptionZ});

    // Where each has a rule against the other, the defender's shows.
    const int attackerCategory = GameLogic::pty(attackerTag, PROP_CTG);
    const int defenderCategory = GameLogic::pty(defenderTag, PROP_CTG);
    Edge attackerEdge = Edge::None, defenderEdge = Edge::None;
    // The order matters, as the second call writes over the first. If both have a rule naming the
    // other, the attacker ends `Worse` and the defender `Better`; if the defender has just a
    // `CTG_ANY` rule, both end `Better`.
    weigh(attackerCategory, defenderCategory, attackerEdge, defenderEdge);
    weigh(defenderCategory, attackerCategory, defenderEdge, attackerEdge);

    addSide(panel, Side::attacker(), attackerTag, attackerEdge, y);
    addSide(panel, Side::defender(), defenderTag, defenderEdge, y);
}

}  // namespace GameEffect::closeUp
