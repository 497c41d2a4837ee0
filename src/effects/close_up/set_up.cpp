/*
 * Stages a fight on a panel that createBattleBackground makes once per layer and keeps hidden.
 * playFightEffect first stores who strikes critically, since the sides read those flags from the
 * game when they are built, then shows the panel and adds scenery, captions and motions. In a
 * ranged fight the attacker shoots and the defender only waits. In a melee the style of each side
 * picks its motion, and one shared decision tells both whether they fight from afar.
 */
#include <array>

#include "effects/close_up.h"
#include "effects/close_up/captions.h"
#include "effects/close_up/motions.h"
#include "effects/sound.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect {

using namespace engine;
using namespace closeUp;

namespace {

constexpr int kPanelZ = 50;
constexpr float kVolleyOnset = 0.3f;
constexpr float kTossOnset = 0.5f;
constexpr float kAnsweringTossOnset = 0.7f;

// clang-format off
/// By TERRAIN.
constexpr std::array<const char*, kTerrainCount> kScenery{
    /*  0 */ "wall",   "road", "bridge", "draw_bridge", "ford",
    /*  5 */ "water",  "cave", "wall",   "sky",         "sky",
    /* 10 */ "grass",  "town", "deck",   "town",        "ruin",
    /* 15 */ "indoor", "cave", "temple", "palace",      "wall",
    /* 20 */ "forest", "hill", "indoor", "rampart",     "throne",
    /* 25 */ "shore",  "wall",
};
// clang-format on

void addSceneryHalf(Node& panel, int terrain, bool left, float x) {
    const Size frame = getFrameSize();
    const Ref<Sprite> half = Sprite::fromFrame(getBackGround(terrain, left));
    // Stretches the picture to half the panel's width: 250 wide on a panel of 1000 gives 2. A
    // frame without width keeps scale 1, which avoids a division by zero.
    const float scale = half->size().width > 0 ? frame.width / 2 / half->size().width : 1;
    // Hangs the half from the panel's upper edge, whatever its height.
    const Point at{x, frame.height - half->size().height * scale / 2};
    panel.add(half, {.name = left ? "bgl" : "bgr", .at = at, .scale = scale, .z = kSceneryZ});
}

/// A melee takes place on the defender's ground. A shot shows both grounds, with a gap between them.
void addScenery(Node& panel, const FightRecord& fight) {
    constexpr float kOverlap = 1.7f;
    const bool ranged = fight.way != 0;
    // When the defender's tile is hollow, a melee shows the attacker's ground on both halves.
    const int shared = fight.tc == TERRAIN_HOLLOW ? fight.ta : fight.tc;
    const float gap = ranged ? 4 : 0;
    const float width = getFrameSize().width;
    addSceneryHalf(panel, ranged ? fight.ta : shared, true, width * 0.25f - gap + kOverlap);
    addSceneryHalf(panel, ranged ? fight.tc : shared, false, width * 0.75f + gap);
}

/// Whether two who can both strike from afar do so. Two senders of waves always do; otherwise the attacker's mood
/// decides.
bool isDuelFromAfar(const Side& attacker, const Side& defender) {
    if (!isOneOf(defender.style(), STYLE_WAVE, STYLE_TOSS)) return false;
    if (attacker.style() == STYLE_WAVE) return defender.style() == STYLE_WAVE || Help::getRand100() > 49;
    return attacker.style() == STYLE_TOSS && Help::getRand100() > 66;
}

void startThrower(Node& panel, const Side& side, bool fromAfar) {
    const Side opponent = side.opponent();
    if (fromAfar) return toss(panel, side, side.defends ? kAnsweringTossOnset : kTossOnset);
    if (opponent.flies()) return runAndToss(panel, side);
    // The damage is what this side takes, so without a duel a thrower keeps its distance only from
    // a passive opponent that does not hurt it.
    if (opponent.style() == STYLE_PASSIVE && side.damage <= 0) return toss(panel, side, kTossOnset);
    run(panel, side);
}

// Takes the side by value, because the shooter's case changes it. A style without a case here puts
// no unit on the panel.
void startMelee(Node& panel, Side side, bool fromAfar) {
    switch (side.style()) {
        case STYLE_RUN: return run(panel, side);
        case STYLE_CHARGE: return charge(panel, side);
        case STYLE_WAVE: return fromAfar ? wave(panel, side) : charge(panel, side);
        case STYLE_SHOOT:
            // At such close quarters there is no time for the great volley.
            side.critical = false;
            return shoot(panel, side, kOnset);
        case STYLE_PASSIVE: return passive(panel, side, Stance::Gesturing);
        case STYLE_AIR: return airAttack(panel, side);
        case STYLE_TOSS: return startThrower(panel, side, fromAfar);
    }
}

void startMotions(Node& panel, bool ranged, bool defenderSleeps) {
    const Side attacker = Side::attacker();
    const Side defender = Side::defender();
    if (ranged) {
        shoot(panel, attacker, kVolleyOnset);
        return passive(panel, defender, defender.flies() ? Stance::Hovering : Stance::Still);
    }
    // Decided once for both sides: it can depend on a random number, and with separate draws one
    // side might throw while the other runs in.
    const bool fromAfar = isDuelFromAfar(attacker, defender);
    if (fromAfar && attacker.style() == STYLE_WAVE) playSound(SOUND_GATHER);
    startMelee(panel, attacker, fromAfar);
    if (defenderSleeps) return passive(panel, defender, Stance::Still);
    startMelee(panel, defender, fromAfar);
}

}  // namespace

Node& createBattleBackground(Node& layer) {
    // Found by name, so later calls return the same panel.
    if (Node* panel = layer.child(kCloseUpName)) return *panel;
    return *layer.add(Layout::create(getFrameSize(), kWindowSkin),
                      {.name = kCloseUpName, .tag = kApart, .z = kPanelZ, .visible = false});
}

void playFightEffect(Node& panel, int attackerTile, int defenderTile, bool attackerCritical, bool defenderCritical) {
    if (GameLogic::isTileEpt(attackerTile) || GameLogic::isTileEpt(defenderTile)) return;
    GameLogic& game = *GameLogic::getInstance();
    game.fightSuperA = attackerCritical;
    game.fightSuperC = defenderCritical;

    // The panel is reused, so a tag that the last fight left at kMet has to go back before the
    // sides can meet again.
    panel.setTag(kApart);
    panel.setVisible(true);
    playSound(SOUND_ROAR, 0.1f);
    addScenery(panel, game.fightRecord);
    addCaptions(panel, GameLogic::getTag(attackerTile), GameLogic::getTag(defenderTile));
    startMotions(panel, game.fightRecord.way != 0, GameLogic::prop(defenderTile, PROP_SLEEP) > 0);
}

std::string getBackGround(int terrain, bool left) {
    const bool known = terrain >= 0 && terrain < kTerrainCount;
    // Terrain 10 gives grass.png on the left and grass2.png on the right. A number outside the
    // table falls back to the wall.
    return std::string(kScenery[known ? terrain : TERRAIN_WALL]) + (left ? ".png" : "2.png");
}

}  // namespace GameEffect
