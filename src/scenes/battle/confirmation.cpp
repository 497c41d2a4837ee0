/*
 * Carries out what the player confirms, chosen by game().opState: an attack, a spell, a warp, or
 * the end of the unit's turn where it stands. The pick itself lies in shared state: curTag acts
 * from curTile, and targetRef must be a tile in attackRange. Attacks and most spells go through
 * commitAction, which spends the turn and yields the state to enter when the animation is over.
 * Teleport needs two confirmations: the first stores the passenger in warpTag, the second sends it
 * to the new targetRef.
 */
#include "effects/animations.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/spells.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

constexpr float kVanishSeconds = 0.24f;

struct Blow {
    int damage = 0;
    bool critical = false;
};

// Works out what the defender takes, with both units on their current tiles. The critical flag is
// set together with the damage rolled for it, so the two always match.
Blow rollBlow(int attacker, int defender, int width) {
    const auto roll = [&](bool critical) {
        return GameLogic::getDamage(attacker, tileOf(attacker), defender, tileOf(defender), width, game().terrain,
                                    critical);
    };
    const int plain = roll(false);
    return GameLogic::isSuperAttack(attacker) ? Blow{roll(true), true} : Blow{plain, false};
}

bool isArcher(int tag) {
    return isRangedWeapon(GameLogic::pty(tag, PROP_WP));
}

bool isTargetInRange() {
    return game().attackRange.contains(game().targetRef);
}

// A tile out of range, without a unit or without a foe is refused before anything is spent, so the
// player can pick again.
void confirmAttack(Node& layer) {
    const int attacker = game().curTag;
    const int defender = GameLogic::getTag(game().targetRef);
    if (!isTargetInRange() || defender == kNone || !GameLogic::isHostile(sideOf(attacker), sideOf(defender))) {
        return GameEffect::playSound(SOUND_REFUSED);
    }
    const int width = mapOf(layer).columns();
    const Blow blow = rollBlow(attacker, defender, width);
    // An archer on either side means no counter: the empty Blow has 0 damage and is not critical.
    const Blow counter = isArcher(attacker) || isArcher(defender) ? Blow{} : rollBlow(defender, attacker, width);
    const AttackOption attack{game().curTile, game().targetRef, blow.damage,
                              counter.damage, blow.critical,    counter.critical};
    // Both blows must be rolled by now. commitAction runs first, as an argument, and clears
    // phaseStack; fightEnemy then pushes the state it got onto that stack.
    StageScene::fightEnemy(layer, attack, StageScene::commitAction(layer), 0);
    game().targetRef = kNone;
}

/// Empty when the spell cannot take that target.
TileSet spellArea(const Node& layer, int spell, int tile) {
    if (isAreaSpell(spell)) {
        return diamond(GameEffect::getStageMapSize(layer), tile, GameLogic::getCastRange(game().curTag));
    }
    // From here on the spell needs a unit on the tile, while an area spell may be centred on an
    // empty one.
    const int target = GameLogic::getTag(tile);
    if (target == kNone) return {};
    const bool isHostile = GameLogic::isHostile(sideOf(game().curTag), sideOf(target));
    const bool isCommander = GameLogic::isCommander(target);

    if (isAttackSpell(spell)) return {tile};
    if (isOneOf(spell, SPELL_TERROR, SPELL_SEDUCE) && isHostile && isCommander) return {tile};
    if (spell == SPELL_GRACE && !isHostile) return {tile};
    // These act on a commander's squad rather than on one tile, so an ordinary friendly troop
    // gives an empty area.
    if (isOneOf(spell, SPELL_BLESS, SPELL_MAGIC_SHIELD, SPELL_TELEPORT) && !isHostile && isCommander) {
        return squadTiles(target);
    }
    return {};
}

/// The squad vanishes, and the player picks where it comes out.
void prepareTeleport(Node& layer, int tile) {
    const int passenger = GameLogic::getTag(tile);
    // Kept apart because at the second confirmation targetRef is the landing tile and no longer
    // leads to the passenger.
    game().warpTag = passenger;
    hidePicking(layer);
    GameEffect::showAttackRange(mapOf(layer),
                                GameLogic::getTeleportPos(passenger, game().curTag, mapOf(layer).columns()));
    fadeSquad(layer, passenger, 0, kVanishSeconds, kVanishSeconds);
    GameEffect::showMagic(layer, passenger, SPELL_TELEPORT, tile, GameLogic::troopPosByTag(passenger));
    pushState(OP_WARP_TARGET);
}

// Out of range is refused with a sound, an unsuitable target without one. Both return before
// commitAction, so the turn is not spent. Teleport also leaves before it, since its landing tile
// is still to be picked.
void confirmSpell(Node& layer) {
    if (!isTargetInRange()) return GameEffect::playSound(SOUND_REFUSED);
    const int spell = game().curMagic;
    const int tile = game().targetRef;
    const TileSet area = spellArea(layer, spell, tile);
    if (area.empty()) return;
    if (spell == SPELL_TELEPORT) return prepareTeleport(layer, tile);

    const SpellCast cast{spell, game().curTile, GameLogic::pty(game().curTag, PROP_MP), tile, area};
    StageScene::castMagic(layer, cast, StageScene::commitAction(layer), 0);
    game().targetRef = kNone;
}

/// After a warp the turn never ends by itself.
void confirmWarp(Node& layer) {
    if (!isTargetInRange()) return;
    // Teleport moves the passenger that prepareTeleport stored; under another spell the acting
    // unit itself is moved.
    const int passenger = game().curMagic == SPELL_TELEPORT ? game().warpTag : game().curTag;
    StageScene::diveAndTel(layer, passenger, game().curMagic, game().targetRef, OP_IDLE);
    disableCommands(layer);
    hidePicking(layer);
    game().phaseStack.clear();
    game().targetRef = kNone;
}

}  // namespace

void StageScene::confirmCommand(Node& layer) {
    GameEffect::undoBlink(GameEffect::getSPbyTag(layer, game().curTag));
    GameEffect::playSound(SOUND_CONFIRM);
    switch (game().opState) {
        case OP_ATTACK_TARGET: confirmAttack(layer); break;
        case OP_MAGIC_TARGET: confirmSpell(layer); break;
        case OP_WARP_TARGET: confirmWarp(layer); break;
        case OP_UNIT_SELECTED: game().opState = commitAction(layer); break;
        case OP_LEVELUP_PROMOTE:
        case OP_ITEM_PROMOTE: confirmClassChange(layer); break;
        default: break;
    }
}

// Spends the current unit's turn and returns the state to follow without entering it. The caller
// either hands it to a fight or spell, to be entered afterwards, or stores it in opState at once.
int StageScene::commitAction(Node& layer) {
    GameEffect::undoBlink(GameEffect::getSPbyTag(layer, game().curTag));
    disableCommands(layer);
    hidePicking(layer);
    game().phaseStack.clear();
    GameLogic::setPty(game().curTag, PROP_ACT, 1);
    // Asked only once the unit is marked as having acted; before that, the last unit to act would
    // still count as waiting.
    return hasPlayerDone(layer) ? OP_TURN_ENDED : OP_IDLE;
}
