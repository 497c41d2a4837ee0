#include "play/general.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "logic/help.h"
#include "logic/tactics.h"
#include "scenes/battle/battlefield.h"

using namespace battle;

namespace play {
namespace {

/// How much more a step counts on the way to an exit, a find or a rescue than on the way to a fight.
constexpr float kErrandHaste = 4;
constexpr float kRescueHaste = 3;
/// A ward follows the others to an exit rather than leading the way.
constexpr float kWardHaste = 0.25f;
/// Where the wards are escorted, the others keep so many steps behind the one who leads the way.
constexpr float kTrail = 3;
/// A find is worth a detour of so many steps.
constexpr float kDetour = 8;
/// After so many turns in which nobody falls, the player's caution halves with each one.
constexpr int kPatientTurns = 3;
/// The share of their hit points that the wards in the player's command, and those in the computer's, have left in a
/// battle that stands well.
constexpr float kHaleWard = 0.6f;
constexpr float kHaleAlly = 0.35f;
/// The army waiting for the enemy keeps within so many steps of the homes that it guards...
constexpr float kHoldRadius = 5;
/// ...until no enemy has come nearer to them for so many turns...
constexpr int kStillTurns = 3;
/// ...or so many turns are left to seek out those who will not come.
constexpr int kSallyLead = 16;

/// So many of its marches ahead, an ally in the player's care is looked after.
constexpr int kMarchesAhead = 4;
/// An ally who keeps to the place that it has marched to is still there after so many more of its marches.
constexpr int kMarchesStayed = 1;

/// The ally's tile, and those that its next marches take it to. A marcher keeps away from the sides of its foes.
TileList courseOf(int ally, GameEffect::BoardSize board) {
    TileList course{tileOf(ally)};
    if (GameLogic::pty(ally, PROP_ORDER) != OBJECTIVE_MARCH) return course;
    const int goal = GameLogic::pty(ally, PROP_TARGET);
    const StepCosts& costs = GameLogic::getStepCosts(ally);
    for (int march = 0; march < kMarchesAhead && course.back() != goal; ++march) {
        TileSet reach =
            GameLogic::getReachableRange(ally, course.back(), game().terrain, costs, board.width, board.height);
        std::erase_if(reach, [&](int tile) { return isBesideFoe(board, tile, FACTION_ALLY); });
        const int step = GameLogic::getNextStep(course.back(), goal, game().terrain, costs, ally, reach, board.width,
                                                board.height, false);
        if (step == kNone || step == course.back()) break;
        course.push_back(step);
    }
    return course;
}

/// Whether the ally's march ends on the last tile of its course, where it will stay.
bool keepsTo(int ally, const TileList& course) {
    return sideOf(ally) == FACTION_ALLY && GameLogic::pty(ally, PROP_ORDER) == OBJECTIVE_MARCH &&
           course.back() == GameLogic::pty(ally, PROP_TARGET);
}

/// The sturdiest first: they open the way and get the foremost tiles.
int frailty(const UnitRecord& commander) {
    return -(commander[PROP_DF] + commander[PROP_MV]);
}

std::vector<int> playerCommanders() {
    std::vector<int> tags;
    for (int tag : game().cmdTags) {
        if (sideOf(tag) == FACTION_PLAYER && isStanding(tag)) tags.push_back(tag);
    }
    std::ranges::stable_sort(tags, {}, [](int tag) { return frailty(GameLogic::unit(tag)); });
    // Those whose fall loses the stage move last, behind the others.
    const Goals goals = Goals::read();
    std::ranges::stable_partition(tags, [&](int tag) { return !goals.wards.contains(tag); });
    return tags;
}

}  // namespace

General::General(Session& session, Temper temper)
    : driver_(session.driver()),
      hand_(session),
      temper_(temper),
      board_(GameEffect::getStageMapSize(driver_.layer())) {}

bool General::deploy() {
    TileSet free = game().deployTiles;
    std::multimap<int, int> waiting;
    for (const auto& [key, record] : game().roster) {
        if (!GameLogic::isTeamValid(GameLogic::get_SN(), record["team"])) continue;
        if (free.erase(record["gid"]) == 0) waiting.emplace(frailty(GameLogic::createCMD(record)), key);
    }
    Dispatcher dispatcher(board_, temper_.vigilance);
    for (const auto& [rank, key] : waiting) {
        if (free.empty()) break;
        const RosterRecord& record = game().roster.at(key);
        const int destination = findDestination(record["role"]);
        const Compass way(board_, GameLogic::createCMD(record),
                          destination ? Compass::Places{{destination, 0}} : dispatcher.enemies(readGoals()));
        const int tile = std::ranges::min(free, {}, [&](int each) { return way.distanceFrom(each); });
        dispatcher.claim(way.placeFrom(tile));
        hand_.deploy(key, free.extract(tile).value());
    }
    driver_.tap("sysMenu/ready");
    return hand_.settle();
}

bool General::playTurn() {
    turn_ = GameLogic::get_TN();
    const size_t enemies = GameLogic::searchEnemy(1, FACTION_PLAYER, -1, board_.width, board_.height).size();
    quietTurns_ = std::exchange(enemies_, enemies) == enemies ? quietTurns_ + 1 : 0;
    goals_ = readGoals();
    watchApproach();

    Dispatcher dispatcher(board_, temper_.vigilance);
    if (std::ranges::all_of(playerCommanders(), [&](int tag) { return leadSquad(tag, dispatcher); }) && screenWards()) {
        hand_.endTurn();
    }
    return hand_.settle();
}

bool General::standsWell() const {
    const Goals goals = readGoals();
    return std::ranges::all_of(goals.wards, [](int ward) {
        return !isStanding(ward) || healthOf(ward) >= (sideOf(ward) == FACTION_ALLY ? kHaleAlly : kHaleWard);
    });
}

Goals General::readGoals() const {
    Goals goals = Goals::read();
    for (int ward : goals.wards) {
        const bool inCare = sideOf(ward) == FACTION_ALLY || (goals.escorted && sideOf(ward) == FACTION_PLAYER);
        if (!inCare || !isStanding(ward)) continue;
        const Forecast forecast(board_, tileOf(ward));
        const TileList course = courseOf(ward, board_);
        bool isMenaced = false;
        for (int marches = 0; int tile : course) {
            goals.courses.try_emplace(tile, marches++);
            for (int tag : forecast.threatsTo(tile)) {
                goals.menaces.insert(tag);
                isMenaced = true;
            }
        }
        if (keepsTo(ward, course)) goals.courses[course.back()] = static_cast<int>(course.size()) - 1 + kMarchesStayed;
        if (isMenaced) shelter(ward, course, forecast, goals.shelters);
        if (GameLogic::pty(ward, PROP_ORDER) == OBJECTIVE_MARCH) goals.homes.insert(GameLogic::pty(ward, PROP_TARGET));
    }
    return goals;
}

/// Only a ward whom the enemy could fell where it stops next is worth standing beside.
void General::shelter(int ward, const TileList& course, const Forecast& forecast, std::set<int>& shelters) const {
    const int stop = course.size() > 1 ? course[1] : course[0];
    if (forecast.danger(ward, stop) < static_cast<float>(GameLogic::pty(ward, PROP_HP))) return;
    for (int side : GameLogic::getNearestTiles(stop, board_.width, board_.height).all()) {
        const int tag = GameLogic::getTag(side);
        if (side != 0 && (tag == kNone || sideOf(tag) == FACTION_PLAYER)) shelters.insert(side);
    }
}

bool General::holds() const {
    return !sallied_ && !goals_.homes.empty() && !goals_.holdOut && goals_.destinations.empty();
}

void General::watchApproach() {
    if (!holds()) return;
    if (approach_.empty()) lastApproach_ = turn_;
    for (const auto& [tile, tag] : game().tileUnit) {
        if (sideOf(tag) != FACTION_ENEMY) continue;
        const int steps = std::ranges::min(goals_.homes | std::views::transform([&](int home) {
                                               return GameLogic::getManhattan2(board_.width, tile, home);
                                           }));
        const auto [seen, isNew] = approach_.try_emplace(tag, steps);
        if (isNew) continue;
        if (steps < seen->second) {
            seen->second = steps;
            lastApproach_ = turn_;
        }
    }
    const bool isLate = goals_.deadline > 0 && turn_ >= goals_.deadline - kSallyLead;
    sallied_ = turn_ - lastApproach_ >= kStillTurns || isLate;
}

float General::caution() const {
    const int fretting = goals_.holdOut || holds() ? 0 : std::max(quietTurns_ - kPatientTurns, 0);
    return std::ldexp(temper_.caution, -fretting);
}

/// Like the steps below, it returns false when the player's phase has ended meanwhile.
bool General::carryOut(const Command& command) {
    hand_.perform(command);
    if (!hand_.settle() || GameLogic::get_TN() != turn_) return false;
    goals_ = readGoals();
    return true;
}

/// Troops that find nothing worth striking are left to follow their standing order.
bool General::leadSquad(int commander, Dispatcher& dispatcher) {
    if (!isStanding(commander)) return true;
    goals_ = readGoals();
    const OBJECTIVE order = goals_.destinations.contains(commander) ? OBJECTIVE_MOVE : OBJECTIVE_AUTO;
    if (GameLogic::pty(commander, PROP_ORDER) != order) hand_.giveOrder(commander, order);

    if (!clearDestination(commander) || !strikeWithTroops(commander, true)) return false;
    if (isStanding(commander) && canAct(commander) && !carryOut(planCommander(commander, dispatcher))) return false;
    return strikeWithTroops(commander, false);
}

bool General::clearDestination(int commander) {
    const int blocker = GameLogic::getTag(Help::lookUp(goals_.destinations, commander));
    if (blocker == kNone || sideOf(blocker) != FACTION_PLAYER || !canAct(blocker)) return true;
    const auto command = Tactician(board_, commander, goals_, caution()).planStepAside(blocker);
    return !command || carryOut(*command);
}

bool General::strikeWithTroops(int commander, bool withinCommandRange) {
    while (isStanding(commander)) {
        const auto command = Tactician(board_, commander, goals_, caution()).planTroops(withinCommandRange);
        if (!command) break;
        if (!carryOut(*command)) return false;
    }
    return true;
}

bool General::screenWards() {
    goals_ = readGoals();
    const std::set<int> wards = goals_.wards;
    for (int ward : wards) {
        if (!isStanding(ward) || !goals_.destinations.contains(ward)) continue;
        for (const Command& walk : Tactician(board_, ward, goals_, caution()).planScreen()) {
            if (!canAct(walk.tag) || !GameLogic::isTileEpt(walk.stand)) continue;
            if (!carryOut(Tactician(board_, ward, goals_, caution()).planBlowFrom(walk))) return false;
        }
    }
    return true;
}

int General::pacesetter() const {
    if (!goals_.escorted) return 0;
    int slowest = 0;
    float farthest = 0;
    for (const auto& [ward, destination] : goals_.destinations) {
        if (!goals_.wards.contains(ward)) continue;
        const float distance = Compass(board_, GameLogic::unit(ward), {{destination, 0}}).distanceFrom(tileOf(ward));
        if (distance > farthest) std::tie(slowest, farthest) = std::pair(ward, distance);
    }
    return slowest;
}

Command General::planCommander(int commander, Dispatcher& dispatcher) const {
    const Tactician tactician(board_, commander, goals_, caution());
    const UnitRecord& unit = GameLogic::unit(commander);
    if (const int treasure = Help::lookUp(goals_.treasures, commander); treasure && GameLogic::isTileEpt(treasure)) {
        const Compass way(board_, unit, {{treasure, 0}});
        if (way.distanceFrom(unit[PROP_GID]) <= kDetour)
            return tactician.planCommander(way, temper_.haste * kErrandHaste);
    }
    if (const int destination = Help::lookUp(goals_.destinations, commander)) {
        const int leader = pacesetter();
        if (leader && leader != commander) {
            const Compass way(board_, GameLogic::unit(leader), {{Help::lookUp(goals_.destinations, leader), 0}});
            return tactician.planCommander(way, temper_.haste * kErrandHaste,
                                           way.distanceFrom(tileOf(leader)) + kTrail);
        }
        const float haste =
            temper_.haste * kErrandHaste * (goals_.wards.contains(commander) && !leader ? kWardHaste : 1);
        return tactician.planCommander(Compass(board_, unit, {{destination, 0}}), haste);
    }
    if (holds()) {
        Compass::Places homes;
        for (int home : goals_.homes) homes.emplace(home, 0);
        return tactician.planCommander(Compass(board_, unit, homes), temper_.haste, kHoldRadius);
    }
    const Compass way(board_, unit, dispatcher.enemies(goals_));
    const int place = way.placeFrom(unit[PROP_GID]);
    dispatcher.claim(place);
    return tactician.planCommander(way, temper_.haste * (dispatcher.isPressing(place, goals_) ? kRescueHaste : 1));
}

}  // namespace play
