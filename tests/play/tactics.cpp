#include "play/tactics.h"

#include <algorithm>
#include <limits>
#include <list>
#include <ranges>

#include "logic/help.h"
#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

constexpr float kWorthless = std::numeric_limits<float>::lowest();

// What the fall of a unit counts for, beside its hit points.
constexpr float kTroopLife = 6;
constexpr float kCommanderLife = 60;
constexpr float kWardLife = 200;
/// How much more a ward minds the enemy's next phase.
constexpr float kWardCaution = 4;

constexpr float kKillWorth = 12;
constexpr float kQuarryFactor = 4;
constexpr float kThreatFactor = 2;
/// An enemy so near to an ally in the player's care gets at it in one move.
constexpr int kStrikingDistance = 7;
/// Troops so near to a ward can bar the way to it.
constexpr int kScreenReach = 2;
/// A ward has four sides: after so many walks that change nothing, more will not either.
constexpr size_t kFruitlessWalks = 4;

constexpr float kCounterWeight = 0.7f;
/// Not everyone who can strike a unit will, so it may risk this share of its hit points at little cost.
constexpr float kSafeShare = 0.6f;
constexpr float kWearWeight = 0.1f;
/// For each step by which a troop leaves its commander's range.
constexpr float kStrayCost = 1.5f;
constexpr float kMagicPointWorth = 0.5f;
/// For standing between the enemy and an ally in the player's care.
constexpr float kShelterWorth = 12;
constexpr float kSummonWorth = 40;

float hitPoints(int tag) {
    return static_cast<float>(GameLogic::pty(tag, PROP_HP));
}

bool isFatal(int tag, float wounds) {
    return wounds >= hitPoints(tag) - 1 && wounds > 0;
}

float healing(int caster, int spell, int tag) {
    if (sideOf(tag) == FACTION_ENEMY) return 0;
    const int wounds = std::max(GameLogic::getMaxHP(tag) - GameLogic::pty(tag, PROP_HP), 0);
    const int power = GameLogic::getMagicPow(GameLogic::pty(caster, PROP_MP), spell);
    const int healed = std::min(wounds, spell == SPELL_CURE ? power : power * GameLogic::pty(tag, PROP_HR) / 100);
    return static_cast<float>(GameLogic::isCommander(tag) ? 2 * healed : healed);
}

void consider(Command& best, int stand, int target, int spell, float worth) {
    if (worth > best.worth) best = {best.tag, stand, target, spell, worth};
}

}  // namespace

Tactician::Tactician(GameEffect::BoardSize board, int commander, const Goals& goals, float caution)
    : forecast_(board, tileOf(commander)), commander_(commander), goals_(goals), caution_(caution) {}

/// What it costs to stand on the tile, with fresh wounds, through the enemy's phase.
float Tactician::peril(int tag, int tile, float wounds) const {
    // The forecast throws dice of its own, and so only when it is needed.
    return perilOf(tag, isFatal(tag, wounds) ? 0 : forecast_.danger(tag, tile), wounds);
}

float Tactician::perilOf(int tag, float danger, float wounds) const {
    const bool isCommander = GameLogic::isCommander(tag);
    const float life = goals_.wards.contains(tag) ? kWardLife : isCommander ? kCommanderLife : kTroopLife;
    if (isFatal(tag, wounds)) return 2 * life;

    const float share = std::min(danger / (hitPoints(tag) - wounds), 2.0f);
    const float risk = kWearWeight * share + std::max(share - kSafeShare, 0.0f);
    return kCounterWeight * wounds + caution_ * life * risk * (goals_.wards.contains(tag) ? kWardCaution : 1);
}

float Tactician::harm(int victim, float damage) const {
    const float worth = damage >= hitPoints(victim) ? hitPoints(victim) + kKillWorth : damage;
    if (sideOf(victim) != FACTION_ENEMY) return -worth * (goals_.wards.contains(victim) ? kWardLife : 2);
    if (goals_.quarry.contains(victim)) return worth * kQuarryFactor;
    const bool isThreat =
        goals_.menaces.contains(victim) || std::ranges::any_of(std::views::keys(goals_.courses), [&](int step) {
            return forecast_.steps(step, tileOf(victim)) <= kStrikingDistance;
        });
    return isThreat ? worth * kThreatFactor : worth;
}

void Tactician::considerBlows(Command& best, const Stands& stands) const {
    const int tag = best.tag;
    const Reach reach = GameLogic::getATRange(tag);
    const bool shoots = isRangedWeapon(GameLogic::pty(tag, PROP_WP));
    if (shoots && reach.min <= 1) return;
    for (const auto& [target, victim] : game().tileUnit) {
        if (sideOf(victim) != FACTION_ENEMY) continue;
        if (forecast_.steps(tileOf(tag), target) > GameLogic::getMaxMV(tag) + reach.max) continue;
        const bool isAnswered = !shoots && !isRangedWeapon(GameLogic::pty(victim, PROP_WP));
        for (const auto& [stand, merit] : stands) {
            const int steps = forecast_.steps(stand, target);
            if (steps < reach.min || steps > reach.max) continue;
            const float gain = harm(victim, forecast_.blow(tag, stand, victim, target));
            if (gain <= 0 || merit + gain <= best.worth) continue;
            const float wounds = isAnswered ? forecast_.blow(victim, target, tag, stand) : 0;
            consider(best, stand, target, kNone, merit + gain - peril(tag, stand, wounds));
        }
    }
}

float Tactician::spellWorth(int caster, int spell, int target) const {
    const int radius = isAreaSpell(spell) ? GameLogic::getCastRange(caster) : 0;
    float worth = -kMagicPointWorth * static_cast<float>(GameLogic::getMagicCost(spell));
    for (int tile : spell == SPELL_CURE ? squadTiles(caster) : diamond(forecast_.board(), target, radius)) {
        const int tag = GameLogic::getTag(tile);
        if (tag == kNone) continue;
        worth += isHealingSpell(spell) ? healing(caster, spell, tag) : harm(tag, forecast_.spell(caster, spell, tag));
    }
    return worth;
}

void Tactician::considerSpell(Command& best, const Stands& stands, int spell) const {
    const int caster = best.tag;
    const Reach reach = GameLogic::getCastDistance(caster, spell);
    const bool burnsAround = isAttackSpell(spell) && isAreaSpell(spell);
    const int nearest = burnsAround ? GameLogic::getCastRange(caster) : reach.min;
    for (const auto& [target, tag] : game().tileUnit) {
        if ((sideOf(tag) == FACTION_ENEMY) != isAttackSpell(spell)) continue;
        if (forecast_.steps(tileOf(caster), target) > GameLogic::getMaxMV(caster) + reach.max) continue;
        const float gain = spellWorth(caster, spell, target);
        if (gain <= 0) continue;
        for (const auto& [stand, merit] : stands) {
            const int steps = forecast_.steps(stand, target);
            const bool fits = tag == caster ? steps == 0 : steps > nearest && steps <= reach.max;
            if (fits) consider(best, stand, target, spell, merit + gain);
        }
    }
}

void Tactician::considerSelfSpell(Command& best, const Stands& stands, int spell) const {
    const auto [stand, merit] = *std::ranges::max_element(stands, {}, &Stands::value_type::second);
    // The ornament is spent by it, so help is only called when the squad has gone and the enemy is at hand.
    const bool needsHelp = troopsOf(best.tag).size() < 2 && forecast_.danger(best.tag, tileOf(best.tag)) > 0;
    const float gain = spell == SPELL_CURE ? spellWorth(best.tag, spell, stand) : needsHelp ? kSummonWorth : 0;
    if (gain > 0) consider(best, stand, kNone, spell, merit + gain);
}

Command Tactician::planCommander(const Compass& way, float haste, float nearest) const {
    Stands progress;
    Stands safeProgress;
    Command best{.tag = commander_, .stand = tileOf(commander_), .worth = kWorthless};
    for (int tile : forecast_.standsOf(commander_)) {
        if (tile == Help::lookUp(goals_.destinations, commander_)) return {commander_, tile};
        // The way of an ally in the player's care is left open.
        if (tile != tileOf(commander_) && goals_.courses.contains(tile)) continue;
        progress[tile] =
            -haste * std::max(way.distanceFrom(tile), nearest) + (goals_.shelters.contains(tile) ? kShelterWorth : 0);
        safeProgress[tile] = progress[tile] - peril(commander_, tile);
        consider(best, tile, kNone, kNone, safeProgress[tile]);
    }
    considerBlows(best, progress);
    if (!hasMagic(commander_)) return best;
    for (int spell : spellsOf(commander_)) {
        if (!GameLogic::canCast(commander_, spell)) continue;
        if (isOneOf(spell, SPELL_CURE, SPELL_SUMMON)) {
            considerSelfSpell(best, safeProgress, spell);
        } else if (isAttackSpell(spell) || isHealingSpell(spell)) {
            considerSpell(best, safeProgress, spell);
        }
    }
    return best;
}

std::optional<Command> Tactician::planTroops(bool withinCommandRange) const {
    std::optional<Command> best;
    for (int troop : troopsOf(commander_)) {
        if (!canAct(troop)) continue;
        Stands stands;
        for (int tile : forecast_.standsOf(troop)) {
            const int stray = forecast_.steps(tile, tileOf(commander_)) - GameLogic::getMaxRNG(commander_);
            if (stray > 0 && withinCommandRange) continue;
            if (std::ranges::count(std::views::values(goals_.destinations), tile) > 0) continue;
            if (goals_.courses.contains(tile)) continue;
            stands[tile] = -kStrayCost * caution_ * static_cast<float>(std::max(stray, 0)) +
                           (goals_.shelters.contains(tile) ? kShelterWorth : 0);
        }
        Command command{.tag = troop, .worth = best ? best->worth : 0};
        considerBlows(command, stands);
        if (command.target != kNone) best = command;
    }
    return best;
}

std::optional<Command> Tactician::planStepAside(int tag) const {
    TileList stands = forecast_.standsOf(tag);
    std::erase(stands, tileOf(tag));
    if (stands.empty()) return std::nullopt;
    return Command{tag, std::ranges::min(stands, {}, [&](int tile) { return forecast_.steps(tile, tileOf(tag)); })};
}

/// The troop's walk that cuts the enemy's reach to the ward most for its cost, and the ward's exposure after it; none
/// if every walk leaves the ward more exposed.
std::optional<std::pair<Command, float>> Tactician::nextScreeningWalk(const std::vector<int>& troops,
                                                                      const TileSet& claimed, float exposed) const {
    const int ward = commander_;
    const int guarded = tileOf(ward);
    std::optional<std::pair<Command, float>> next;
    for (int troop : troops) {
        const int tile = tileOf(troop);
        if (forecast_.steps(tile, guarded) > GameLogic::getMaxMV(troop) + kScreenReach) continue;
        const int commander = GameLogic::pty(troop, PROP_CMD);
        for (int stand : forecast_.standsOf(troop)) {
            const int steps = forecast_.steps(stand, guarded);
            if (stand == tile || steps > kScreenReach || claimed.contains(stand)) continue;
            if (std::ranges::count(std::views::values(goals_.destinations), stand) > 0) continue;
            const float screened = [&] {
                const Supposition walk(troop, stand);
                return exposure(ward);
            }();
            const int stray = forecast_.steps(stand, tileOf(commander)) - GameLogic::getMaxRNG(commander);
            const float cost = kStrayCost * caution_ * static_cast<float>(std::max(stray, 0)) + peril(troop, stand) +
                               static_cast<float>(steps);
            const float gain = exposed - screened - cost;
            if (screened <= exposed && (!next || gain > next->first.worth)) {
                next = {Command{troop, stand, kNone, kNone, gain}, screened};
            }
        }
    }
    return next;
}

float Tactician::exposure(int ward) const {
    return perilOf(ward, Forecast(forecast_.board(), tileOf(ward)).danger(ward, tileOf(ward)));
}

std::vector<Command> Tactician::planScreen() const {
    std::vector<Command> walks;
    std::list<Supposition> supposed;  // destroyed in reverse order
    // Several troops may be needed before the first of them makes any difference, so the walks are chosen one by one
    // as long as none makes things worse, and the plan is cut where it has been worth the most.
    float exposed = exposure(commander_);
    if (exposed <= 0) return {};
    float worth = 0;
    size_t bestLength = 0;
    float bestWorth = 0;
    TileSet claimed;
    std::vector<int> troops;
    for (const auto& [tile, tag] : game().tileUnit) {
        if (sideOf(tag) == FACTION_PLAYER && !GameLogic::isCommander(tag) && canAct(tag)) troops.push_back(tag);
    }
    while (const auto next = nextScreeningWalk(troops, claimed, exposed)) {
        const Command& walk = next->first;
        worth += walk.worth;
        exposed = next->second;
        claimed.insert(walk.stand);
        walks.push_back(walk);
        std::erase(troops, walk.tag);
        supposed.emplace_back(walk.tag, walk.stand);
        if (worth > bestWorth) {
            bestWorth = worth;
            bestLength = walks.size();
        }
        if (exposed <= 0 || walks.size() - bestLength >= kFruitlessWalks) break;
    }
    while (!supposed.empty()) supposed.pop_back();
    walks.resize(bestLength);
    return walks;
}

Command Tactician::planBlowFrom(Command walk) const {
    const Stands stand{{walk.stand, peril(walk.tag, walk.stand)}};
    walk.worth = 0;
    considerBlows(walk, stand);
    return walk;
}

}  // namespace play
