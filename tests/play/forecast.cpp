/*
 * Estimates what the enemy's attacks would cost a unit on a given tile, by asking the game's own
 * rules. The constructor swaps the random state and notes for each tile which enemies could strike
 * it and with what; danger() turns these notes into hit points. They are taken once, from the
 * board of that moment, so a Supposition has to be made before the Forecast whose reach it should
 * change.
 */
#include "play/forecast.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

constexpr int kSamples = 3;
/// A walk of the player's, one of the enemy's and a shot.
constexpr int kHorizon = 19;

/// The attack spells that the unit can cast, those aimed at one unit first: they strike it harder than those that
/// spread, which only reach farther.
std::vector<int> attackSpellsOf(int tag) {
    std::vector<int> spells;
    for (int spell = 0; spell < kSpellCount; ++spell) {
        if (isAttackSpell(spell) && GameLogic::canCast(tag, spell)) spells.push_back(spell);
    }
    // The order matters to cover(), which notes an enemy once per tile, with the first spell that
    // reaches it.
    std::ranges::stable_partition(spells, [](int spell) { return !isAreaSpell(spell); });
    return spells;
}

}  // namespace

Forecast::Forecast(GameEffect::BoardSize board, int around) : board_(board), threats_(game().terrain.size()) {
    std::array<unsigned short, 3> ownDice{1, 2, 3};
    // seed48 returns a pointer to its own buffer with the state it replaced. The next call
    // overwrites that buffer, so it is copied at once.
    std::copy_n(seed48(ownDice.data()), gameDice_.size(), gameDice_.begin());
    for (const auto& [tile, tag] : game().tileUnit) {
        if (sideOf(tag) == FACTION_ENEMY && steps(tile, around) <= kHorizon) addThreats(tag);
    }
}

Forecast::~Forecast() {
    // Forecasts that overlap must end in the reverse order of their making, or the game is left
    // with the dice of one of them.
    seed48(gameDice_.data());
}

int Forecast::steps(int from, int to) const {
    return GameLogic::getManhattan2(board_.width, from, to);
}

TileList Forecast::standsOf(int tag) const {
    TileList stands;
    for (int tile : GameLogic::getReachableRange(tag, tileOf(tag), game().terrain, GameLogic::getStepCosts(tag),
                                                 board_.width, board_.height)) {
        if (tile == tileOf(tag) || GameLogic::isTileEpt(tile)) stands.push_back(tile);
    }
    return stands;
}

void Forecast::addThreats(int enemy) {
    if (GameLogic::hasStatus(enemy, PROP_SLEEP)) return;
    const TileList stands = standsOf(enemy);
    const std::vector<int> spells = attackSpellsOf(enemy);
    for (int spell : spells) {
        // An area spell reaches as far beyond the tile it is aimed at as it spreads.
        const int spread = isAreaSpell(spell) ? GameLogic::getCastRange(enemy) : 0;
        // With a cast distance of 5 and a spread of 1, tiles up to 6 steps away are covered.
        cover(stands, {1, GameLogic::getCastDistance(enemy, spell).max + spread}, {enemy, spell});
    }
    if (spells.empty()) cover(stands, GameLogic::getATRange(enemy), {enemy, kNone});
}

void Forecast::cover(const TileList& stands, Reach reach, Threat threat) {
    for (int stand : stands) {
        for (int tile : GameLogic::getRangeTile(board_.width, board_.height, stand, reach.max, GameLogic::kAllTiles)) {
            std::vector<Threat>& threats = threats_[tile];
            // Enemies are added one after another, so an earlier entry of this one can only be the
            // last.
            const bool isKnown = !threats.empty() && threats.back().tag == threat.tag;
            if (!isKnown && steps(stand, tile) >= reach.min) threats.push_back(threat);
        }
    }
}

float Forecast::blow(int attacker, int from, int defender, int to) const {
    int total = 0;
    // The rules throw dice, so several throws are averaged: 10, 12 and 14 give 36 / 3 = 12.
    for (int sample = 0; sample < kSamples; ++sample) {
        total += GameLogic::getDamage(attacker, from, defender, to, board_.width, game().terrain, false);
    }
    return static_cast<float>(total) / kSamples;
}

float Forecast::spell(int caster, int spell, int victim) const {
    const int tile = tileOf(victim);
    return static_cast<float>(GameLogic::getMagicDamage(spell, GameLogic::getTerrainByGid(tile),
                                                        GameLogic::pty(caster, PROP_MP), tile, board_.width));
}

std::vector<int> Forecast::threatsTo(int tile) const {
    std::vector<int> tags;
    for (const Threat& threat : threats_[tile]) tags.push_back(threat.tag);
    return tags;
}

float Forecast::danger(int tag, int tile) const {
    float fromAfar = 0;
    std::vector<float> blows;
    for (const auto& [enemy, cast] : threats_[tile]) {
        const float damage = cast == kNone ? blow(enemy, tileOf(enemy), tag, tile) : spell(enemy, cast, tag);
        if (cast != kNone || GameLogic::getATRange(enemy).max > 1) {
            fromAfar += damage;
        } else {
            blows.push_back(damage);
        }
    }
    // Friends at its sides take up the places from which it can be struck, but one of them may fall.
    const auto openSides =
        std::ranges::count_if(GameLogic::getNearestTiles(tile, board_.width, board_.height).all(), [&](int side) {
            // The unit's present tile counts as open, since its walk leaves that tile empty.
            return GameLogic::getTag(side) == tag ||
                   !isOneOf(GameLogic::prop(side, PROP_FAC), FACTION_PLAYER, FACTION_ALLY);
        });
    std::ranges::sort(blows, std::greater<>());
    // Only the hardest blows that find a place count: of 9, 7 and 4 with one side open, two places
    // give 9 + 7 = 16.
    blows.resize(std::min<size_t>(blows.size(), std::min<long>(openSides + 1, 4)));
    return std::accumulate(blows.begin(), blows.end(), fromAfar);
}

Supposition::Supposition(int tag, int tile) : tag_(tag), home_(tileOf(tag)) {
    // Erased before the new entry is made, so that supposing the unit's present tile keeps it on
    // the map. Any other tile has to be empty: an occupant's entry would be overwritten and not
    // come back.
    game().tileUnit.erase(home_);
    game().tileUnit[tile] = tag;
    GameLogic::setPty(tag, PROP_GID, tile);
}

Supposition::~Supposition() {
    game().tileUnit.erase(tileOf(tag_));
    game().tileUnit[home_] = tag_;
    GameLogic::setPty(tag_, PROP_GID, home_);
}

}  // namespace play
