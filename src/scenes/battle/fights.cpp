/*
 * Plays a fight whose damage has already been rolled, for the player and the computer alike.
 * fightEnemy turns the AttackOption into an Exchange and runs one sequence: aim, resolve, pause,
 * put the cursor away, close the action. By setting, the fight is resolved either in a close-up,
 * with HP taken at its end, or on the map, with HP dropping in delayed steps. HP and experience
 * therefore change while the sequence runs, not when fightEnemy returns.
 */
#include <algorithm>

#include "effects/animations.h"
#include "effects/close_up.h"
#include "effects/settings.h"
#include "effects/sound.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

constexpr float kCloseUpSeconds = 2.5f;
constexpr float kQuickFightSeconds = 1.2f;
constexpr float kAftermathSeconds = 0.95f;
/// In percent, that a shot which would do nothing takes one point after all.
constexpr int kGrazeChance = 20;

constexpr GameEffect::Clip kCriticalFlash{"flash", 5, 0.12f};
constexpr float kCounterDelay = 0.2f;
constexpr float kEchoDelay = 0.4f;
constexpr float kClashGap = 0.1f;
constexpr float kScreamGap = 0.2f;

// One side of the fight. The tile and damage are fixed at the start, while field() reads the unit
// as it is at that moment.
struct Fighter {
    int tag;
    int tile;
    int damage;  ///< what it takes
    bool critical;

    int field(int prop) const { return GameLogic::pty(tag, prop); }
    // Valid only before the damage is taken off: with 30 HP and 20 damage it is false, but asked
    // again at 10 HP it would be true.
    bool isKnockedOut() const { return damage >= field(PROP_HP); }
};

// Copied into the delayed calls, which run after fightEnemy has returned.
struct Exchange {
    Fighter attacker;
    Fighter defender;
    bool ranged;
};

void showCloseUp(Node& layer, const Exchange& exchange) {
    const auto& [attacker, defender, ranged] = exchange;
    // Filled in while both units still have their old HP, as the two knock-out flags depend on it.
    game().fightRecord = {.a = attacker.field(PROP_NUM),
                          .ra = attacker.field(PROP_RANK),
                          .ta = GameLogic::getTerrainByGid(attacker.tile),
                          .da = attacker.damage,
                          .koa = attacker.isKnockedOut(),
                          .c = defender.field(PROP_NUM),
                          .rc = defender.field(PROP_RANK),
                          .tc = GameLogic::getTerrainByGid(defender.tile),
                          .dc = defender.damage,
                          .koc = defender.isKnockedOut(),
                          .way = ranged};
    GameEffect::playFightEffect(GameEffect::createBattleBackground(layer), attacker.tile, defender.tile,
                                attacker.critical, defender.critical);
}

void endCloseUp(Node& layer, const Exchange& exchange) {
    const auto& [attacker, defender, ranged] = exchange;
    // Both losses are booked before any experience is worked out, so each calculation sees the
    // outcome of the whole exchange.
    GameLogic::unit(defender.tag)[PROP_HP] -= defender.damage;
    GameLogic::unit(attacker.tag)[PROP_HP] -= attacker.damage;
    GameLogic::calculateEXP(defender.tag, attacker.tag);
    GameLogic::calculateEXP(attacker.tag, defender.tag);

    Node& panel = GameEffect::createBattleBackground(layer);
    panel.setVisible(false);
    panel.removeAllChildren();
}

/// The sound so many times, ever more slowly.
std::vector<GameEffect::SoundCue> repeated(int sound, int times, float gap) {
    std::vector<GameEffect::SoundCue> cues;
    for (int i = 0; i < times; ++i) cues.push_back({sound, static_cast<float>(i) * gap});
    return cues;
}

/// One blow of a fight without a close-up. A heavy one shows as two drops: a quarter first, then the rest.
void takeBlow(Node& layer, const Fighter& victim, int striker, const std::vector<GameEffect::SoundCue>& clash,
              bool isCounter) {
    const float start = isCounter ? kCounterDelay : 0;
    const int hp = victim.field(PROP_HP);
    // Capped at the HP left, so a blow on the map never takes a unit below 0.
    const int loss = std::min(hp, victim.damage);
    // A blow without effect is only heard: the clash plays twice, and neither HP nor experience is
    // touched.
    if (loss <= 0) {
        GameEffect::playSoundSequence(clash, start);
        return GameEffect::playSoundSequence(clash, start + kEchoDelay);
    }

    const int scream = GameEffect::getScream(victim.field(PROP_NUM), victim.field(PROP_RANK));
    GameEffect::playSound(scream, start);
    // Less than a quarter of the HP goes in one drop. With 100 HP, a loss of 20 leads straight to
    // 80, while a loss of 40 is heavy and leads to 75 and then 60.
    if (loss * 4 < hp) {
        StageScene::reduceHP(layer, start, victim.tag, striker, hp - loss);
        return GameEffect::playSoundSequence(clash, start + kEchoDelay);
    }

    // A counter or a deadly blow starts its screams later, at 0.6 instead of 0.4 seconds, but has
    // at most two of them instead of three. Either way the last drop falls by 1.0 seconds, before
    // kQuickFightSeconds is over; a longer timing here needs a longer wait there.
    const bool isBrief = isCounter || loss == hp;
    const float screamsAt = kEchoDelay + (isBrief ? kScreamGap : 0);
    const int screams = Help::getRand(1, isBrief ? 2 : 3);
    StageScene::reduceHP(layer, start, victim.tag, striker, hp - hp / 4);
    GameEffect::playSoundSequence(repeated(scream, screams, kScreamGap), screamsAt);
    StageScene::reduceHP(layer, screamsAt + static_cast<float>(screams) * kScreamGap, victim.tag, striker, hp - loss);
}

void fightOnMap(Node& layer, const Exchange& exchange) {
    const auto& [attacker, defender, ranged] = exchange;
    if (attacker.critical || defender.critical) GameEffect::playSound(SOUND_CRITICAL);
    for (const Fighter& fighter : {attacker, defender}) {
        if (fighter.critical) GameEffect::runAnimationByPos(layer, fighter.tile, kCriticalFlash, {.scale = 0.25f});
    }
    const auto clash = repeated(SOUND_CLASH, Help::getRand(1, 3), kClashGap);
    takeBlow(layer, defender, attacker.tag, clash, false);
    // ranged tells only of the attacker's weapon. When a melee unit attacks an archer, this still
    // runs, and a counter of 0 damage just adds its clash sounds.
    if (!ranged) takeBlow(layer, attacker, defender.tag, clash, true);
}

engine::Action resolveFight(Node& layer, const Exchange& exchange) {
    // Read once, while the sequence is being built, so changing the setting does not affect a
    // fight under way.
    if (!GameEffect::settings::playBattle()) {
        return act::sequence(
            {act::call([&layer, exchange] { fightOnMap(layer, exchange); }), act::delay(kQuickFightSeconds)});
    }
    return act::sequence({act::call([&layer, exchange] { showCloseUp(layer, exchange); }),
                          act::after(kCloseUpSeconds, [&layer, exchange] { endCloseUp(layer, exchange); })});
}

}  // namespace

void StageScene::fightEnemy(Node& layer, AttackOption attack, int nextState, float delay) {
    // Units are found by tile, so an attacker that walks must already be registered on attack.gid;
    // the computer's play() moves it first.
    const int attacker = GameLogic::getTag(attack.gid);
    const int defender = GameLogic::getTag(attack.ogid);
    // With one side missing there is nothing to animate, but the action is still closed so that
    // the battle does not stay blocked.
    if (attacker == kNone || defender == kNone) return closeAction(nextState);

    const bool ranged = isRangedWeapon(GameLogic::pty(attacker, PROP_WP));
    if (ranged && attack.dam1 == 0 && Help::getRand100() < kGrazeChance) attack.dam1 = 1;
    // The damages cross over, because a Fighter holds what it takes: dam2 goes to the attacker and
    // dam1 to the defender. The critical flags stay with the one who strikes.
    const Exchange exchange{{attacker, attack.gid, attack.dam2, attack.supera},
                            {defender, attack.ogid, attack.dam1, attack.superc},
                            ranged};

    game().phaseStack.push_back(nextState);
    game().targetRef = defender;
    Node& cursor = *mapOf(layer).child(ranged ? kShootCursor : kFightCursor);
    cursor.run(act::sequence({
        aim(layer, attack.gid, attack.ogid, delay).action,
        resolveFight(layer, exchange),
        act::delay(kAftermathSeconds),
        act::place(kOffMap),
        act::call([nextState] { closeAction(nextState); }),
    }));
}

// newHP is the value to set, not the loss. Two pending drops on one unit therefore do not add up;
// the later one replaces the earlier.
void StageScene::reduceHP(Node& layer, float delay, int tag, int otherTag, int newHP) {
    layer.run(act::after(delay, [=] {
        GameLogic::setPty(tag, PROP_HP, newHP);
        GameLogic::calculateEXP(tag, otherTag);
    }));
}
