/*
 * Plays a spell from the flight of its cursor to the experience it earns, and brings summoned
 * creatures onto the map. castMagic queues the whole course as one sequence on the cast cursor:
 * aim, picture, effect, close. The effect goes through setMagicEffect, where a SpellWork changes
 * the units of the area one by one. The healing it adds up waits in game().healGain until the cast
 * closes and the caster is paid for it. Units brought down to zero are not removed here; the
 * casualty sweep does that later.
 */
#include <algorithm>

#include "effects/animations.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/spells.h"
#include "logic/help.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;
using GameEffect::Overlay;

namespace {

// Seconds from the end of the cast's delay to the shadow, not counting the cursor's flight.
constexpr float kShadowDelay = 0.8f;
/// In percent, for each tile under Armageddon.
constexpr int kCraterChance = 8;

constexpr int kSummonCount = 6;
constexpr int kSummonRadius = 5;
constexpr float kSummonFadeSeconds = 0.6f;
constexpr GameEffect::Clip kSummonSpiral{"spiral", 6, 0.1f};

// A narrower list than isAreaSpell: Restraint, Sleep, Mute, Blind, Thunder Storm and Armageddon
// cover an area without darkening it.
bool castsShadow(int spell) {
    return isOneOf(spell, SPELL_HOLY_GRACE, SPELL_DISPEL, SPELL_EXORCISM, SPELL_FIRE_RAIN, SPELL_BLIZZARD, SPELL_STORM,
                   SPELL_SPECTRAL_CLAW, SPELL_TEMBLOR, SPELL_METEOR, SPELL_BLACK_HOLE);
}

void darkenArea(Node& layer, const TileSet& area, float start, float seconds) {
    // The shadows borrow the sprites of the dark cover, so whatever it still shows from picking a
    // target is cleared first.
    GameEffect::hideRange(mapOf(layer), Overlay::Cover);
    const Node& cover = GameEffect::getOverlay(mapOf(layer), Overlay::Cover);
    for (int tile : area) {
        // The cover's children are numbered from 0 and tiles from 1, so tile 1 uses child 0.
        Node* shadow = cover.child(tile - 1);
        if (!shadow) continue;
        shadow->run(act::sequence(
            {act::delay(start), act::place(centreOf(layer, tile)), act::show(), act::delay(seconds), act::hide()}));
    }
}

void tearGround(const Node& layer, const SpellCast& cast) {
    // Temblor and Meteor hollow just the tile they were aimed at, while Armageddon rolls for each
    // tile of its area: of 50 tiles, about 4 give way.
    if (isOneOf(cast.spell, SPELL_TEMBLOR, SPELL_METEOR)) {
        game().hollowTiles.insert(cast.targetTile);
    } else if (cast.spell == SPELL_ARMAGEDDON) {
        for (int tile : cast.area) {
            if (Help::getRand100() < kCraterChance) game().hollowTiles.insert(tile);
        }
    }
    GameEffect::markHollow(layer);
}

bool learnsFromHealing(int tag) {
    // Allies learn as well as the player's commanders; troops and enemies do not.
    return GameLogic::isCommander(tag) && sideOf(tag) != FACTION_ENEMY;
}

void closeCast(Node& layer, int caster, int nextState) {
    closeAction(nextState);
    // Reading and clearing the sum in one step keeps the same healing from being paid twice.
    const int healed = std::exchange(game().healGain, 0);
    if (healed > 0) StageScene::awardExperience(layer, caster, GameLogic::getExpHeal(caster, healed));
}

/// One spell as it works through the units of its area.
class SpellWork {
public:
    // The caster's side is read once, before the spell can change anyone's side.
    SpellWork(const Node& layer, int caster, int power, int spell)
        : layer_(layer), caster_(caster), side_(sideOf(caster)), power_(power), spell_(spell) {}

    // The tests are not exclusive: a spell that belongs to several groups does the work of each.
    // Holy Grace heals friends alone, whereas other healing spells heal whoever stands in the
    // area. Harm, blessing and hex check no side here, so the area decides whom they reach.
    void applyTo(int tag) {
        const bool isFriend = !GameLogic::isHostile(sideOf(tag), side_);
        if (isAttackSpell(spell_)) harm(tag);
        if (isHealingSpell(spell_) && (isFriend || spell_ != SPELL_HOLY_GRACE)) heal(tag);
        if (isSupportSpell(spell_)) bless(tag);
        if (spell_ == SPELL_DISPEL && isFriend) dispel(tag);
        if (isHexSpell(spell_)) hex(tag);
    }

    int healed() const { return healed_; }

private:
    int width() const { return mapOf(layer_).columns(); }

    void harm(int tag) {
        UnitRecord& unit = GameLogic::unit(tag);
        const int tile = unit[PROP_GID];
        const int damage = GameLogic::getMagicDamage(spell_, GameLogic::getTerrainByGid(tile), power_, tile, width());
        // Damage is tested first, so a unit that takes none does not use up the scream of its
        // kind.
        if (damage > 0 && screamed_.emplace(unit[PROP_NUM], unit[PROP_RANK]).second) {
            GameEffect::playSound(GameEffect::getScream(unit[PROP_NUM], unit[PROP_RANK]));
        }
        // Hit points may drop below zero. The record is changed before calculateEXP is called, so
        // the experience is worked out from the reduced value.
        unit[PROP_HP] -= damage;
        GameLogic::calculateEXP(tag, caster_);
    }

    void heal(int tag) {
        UnitRecord& unit = GameLogic::unit(tag);
        int amount = GameLogic::getMagicPow(power_, spell_);
        if (spell_ != SPELL_CURE) {
            // The bonus is a percentage: 30 points at 120 percent become 36. Cure skips this step
            // and heals its plain amount.
            amount = Help::roundNumber(static_cast<float>(amount * GameLogic::getResis(tag, width()).hr) / 100);
        }
        const int limit = GameLogic::isCommander(tag) ? GameLogic::getClass(unit[PROP_NUM]).hp
                                                      : GameLogic::getTroopType(unit[PROP_NUM]).hp;
        // Equipment can carry a unit beyond the limit, and healing does not take that away.
        const int gain = std::max(0, std::min(amount, limit - unit[PROP_HP]));
        // With a limit of 10, a unit at 7 healed by 5 gains 3, and a unit at 12 gains 0 instead of
        // losing 2.
        unit[PROP_HP] += gain;
        // Counts what was gained, not what was offered, so healing a unit at full strength teaches
        // nothing.
        healed_ += gain;
    }

    void bless(int tag) const {
        // Rage and Wrath start their rounds afresh when cast again; other blessings leave a
        // running status alone.
        const bool renews = isOneOf(spell_, SPELL_RAGE, SPELL_WRATH);
        if (renews || !GameLogic::hasStatus(tag, GameLogic::matchEnumM(spell_))) setStatus(tag);
    }

    static void dispel(int tag) {
        // A status holds its number of rounds, so zero ends it. Statuses outside this list run on.
        for (int status : {PROP_RESTRAINT, PROP_CONFUSE, PROP_MUTE, PROP_BLIND}) GameLogic::setPty(tag, status, 0);
    }

    void hex(int tag) const {
        // The roll must be below the chance: at a chance of 30, a 29 succeeds and a 30 fails.
        if (GameLogic::getMagicSuccessChance(spell_, tileOf(tag)) <= Help::getRand100()) return;
        setStatus(tag);
        if (spell_ == SPELL_SEDUCE) seduce(tag);
    }

    /// An enemy who is won over becomes an ally; anyone else goes home.
    void seduce(int tag) const {
        const int home = GameLogic::pty(tag, PROP_OFAC);
        const int friendlySide = home == FACTION_ENEMY ? FACTION_ALLY : home;
        // An enemy caster draws the target to the enemy, whatever its home. For other casters the
        // home decides. The target's troops change sides with it.
        changeSide(layer_, tag, side_ == FACTION_ENEMY ? FACTION_ENEMY : friendlySide);
        // Marks the target itself as having acted, so it cannot be used again in this phase.
        GameLogic::setPty(tag, PROP_ACT, 1);
    }

    void setStatus(int tag) const {
        GameLogic::setPty(tag, GameLogic::matchEnumM(spell_), GameLogic::getMagicRound(spell_));
    }

    const Node& layer_;
    int caster_;
    int side_;
    int power_;
    int spell_;
    int healed_ = 0;
    std::set<std::pair<int, int>> screamed_;  ///< each kind of unit screams once
};

void appear(Node& layer, const UnitRecord& creature) {
    const int tag = creature[PROP_TAG];
    // The tag must match the record's place in this list, since isUnit checks tags against its
    // size. The record goes in before createUnit, which is given nothing but the tag.
    game().units.push_back(creature);
    game().cmdTroops.emplace(creature[PROP_CMD], tag);
    game().tileUnit.emplace(creature[PROP_GID], tag);

    Node& sprite = *StageScene::createUnit(tag, mapOf(layer));
    sprite.setOpacity(0);
    sprite.run(act::fadeTo(kSummonFadeSeconds, engine::kOpaque));
    GameEffect::runAnimationByPos(layer, creature[PROP_GID], kSummonSpiral);
    GameEffect::playSound(SOUND_GATHER);
}

}  // namespace

void StageScene::castMagic(Node& layer, const SpellCast& cast, int nextState, float delay) {
    const int caster = GameLogic::getTag(cast.casterTile);
    // With nobody on the casting tile there is nothing to play, but the action still has to be
    // closed or the battle would not move on.
    if (caster == kNone) return closeAction(nextState);

    // The cast is copied into the callbacks because they run long after this call has returned.
    const auto showPicture = [&layer, caster, cast] {
        GameEffect::showMagic(layer, caster, cast.spell, cast.targetTile, cast.area);
        game().opState = OP_BLOCKED;
    };
    const auto takeEffect = [&layer, caster, cast] {
        setMagicEffect(layer, caster, cast.power, cast.spell, cast.area);
        tearGround(layer, cast);
    };
    // The aiming, half a second at least, gives the pictures time to be decoded.
    GameEffect::prepareMagic(cast.spell);
    const Aiming aiming = aim(layer, cast.casterTile, cast.targetTile, delay);
    const GameEffect::MagicDelay timing = GameEffect::getMagicDelay(cast.spell);

    // Keeps the next state within reach of previousState while the cast is playing.
    game().phaseStack.push_back(nextState);
    Node& cursor = *mapOf(layer).child(kCastCursor);
    cursor.run(act::sequence({
        aiming.action,
        act::call(showPicture),
        act::delay(timing.toResult),
        act::place(kOffMap),
        act::call(takeEffect),
        act::after(timing.afterResult, [&layer, caster, nextState] { closeCast(layer, caster, nextState); }),
    }));
    // The shadows run on their own clock beside the sequence. With no delay and a flight of 0.2
    // they start at 0.8 + 0.2 = 1.0 seconds, a moment after the picture at 0.9.
    if (castsShadow(cast.spell)) darkenArea(layer, cast.area, delay + kShadowDelay + aiming.flight, timing.toResult);
}

void StageScene::setMagicEffect(Node& layer, int casterTag, int power, int spell, const TileSet& area) {
    // The cost is taken once per cast, even if the area turns out to be empty. Whether the caster
    // can afford it is not checked here.
    GameLogic::unit(casterTag)[PROP_MP] -= GameLogic::getMagicCost(spell);
    SpellWork work(layer, casterTag, power, spell);
    for (int tile : area) {
        const int tag = GameLogic::getTag(tile);
        // The fallen keep their tiles until they are swept, so an occupied tile may hold a unit
        // that no longer counts.
        if (tag != kNone && GameLogic::isAlive(tag)) work.applyTo(tag);
    }
    updateFacade(layer);
    // Set on every cast, so a caster who cannot learn from healing leaves no older sum behind for
    // closeCast.
    game().healGain = learnsFromHealing(casterTag) ? work.healed() : 0;
}

void StageScene::summon(Node& layer, int casterTag) {
    const auto [width, height] = GameEffect::getStageMapSize(layer);
    const int centre = tileOf(casterTag);
    const TileList around = GameLogic::getRangeTile(width, height, centre, kSummonRadius, GameLogic::kEmptyTiles);
    const int type = GameLogic::getSummonEnum(GameLogic::pty(casterTag, PROP_OM));

    // One record serves as the pattern for all the creatures; only its tile and tag change from
    // one to the next.
    UnitRecord creature = GameLogic::createTRP(GameLogic::getTroopType(type));
    creature[PROP_CMD] = casterTag;
    creature[PROP_FAC] = sideOf(casterTag);
    for (int i = 0; i < kSummonCount; ++i) {
        creature[PROP_GID] = findFooting(creature, creature[PROP_MM], around, centre, width);
        // When room runs out, fewer than six appear and those already placed stay. Leaving before
        // a tag is drawn keeps the tags in step with the list of units.
        if (creature[PROP_GID] == kNone) return;
        creature[PROP_TAG] = game().nextTag++;
        appear(layer, creature);
    }
}
