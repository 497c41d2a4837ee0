/*
 * Counts statuses down by the turn, restores hit and magic points, and redraws the marks on the
 * sprites. updateStatus gathers the standing units of one side, puts them through beginPhase or
 * endPhase, and then has updateFacade redraw the whole board. A status is a number of turns kept
 * in the unit's record, and its effects are undone at the moment countDown reports that it has
 * reached 0.
 */
#include <algorithm>

#include "effects/animations.h"
#include "effects/style.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

/// What a commander's attack bonus loses when Rage or Wrath wears off.
constexpr int kRageBonus = 4;
constexpr int kWrathBonus = 7;

constexpr GameEffect::Clip kHealClip{"ForceHeal", 9, 0.12f};
constexpr GameEffect::Clip kManaClip{"HealMP", 11, 0.1f};
constexpr float kTintSeconds = 0.48f;

// The name is also that of the child node, by which drawLetters finds the old letter, so no two
// rows may share one.
struct Letter {
    int status;
    const char* name;
    const char* text;
    engine::Color color;
};

// clang-format off
constexpr Letter kLetters[] = {
    {PROP_RESTRAINT, "Restraint", "R", {255, 0, 255}},
    {PROP_SLEEP,     "Sleep",     "H", GameEffect::kGreen},
    {PROP_MUTE,      "Mute",      "M", GameEffect::kYellow},
    {PROP_BLIND,     "Blind",     "B", GameEffect::kOrange},
};

constexpr std::pair<int, engine::Color> kTints[] = {
    {PROP_BEATITUDE, {100, 149, 237}},
    {PROP_BLESS,     GameEffect::kYellow},
    {PROP_INCITE,    GameEffect::kRed},
    {PROP_ENCOURAGE, GameEffect::kRed},
    {PROP_STONESKIN, {166, 166, 166}},
};
// clang-format on

/// True when the status has just run out.
bool countDown(int tag, int status) {
    // A count of 2 drops to 1 and gives false, 1 drops to 0 and gives true, and 0 stays put, so an
    // effect is taken back just once.
    int& turns = GameLogic::unit(tag)[status];
    return turns > 0 && --turns == 0;
}

void regain(int tag, Recovery amount) {
    UnitRecord& unit = GameLogic::unit(tag);
    // Capped at the maximum: 18 points plus 5 with a maximum of 20 make 20.
    unit[PROP_HP] = std::min(GameLogic::getMaxHP(tag), unit[PROP_HP] + amount.hp);
    unit[PROP_MP] = std::min(GameLogic::getMaxMP(tag), unit[PROP_MP] + amount.mp);
}

void beginPhase(Node& layer, int tag) {
    for (int status : {PROP_BLESS, PROP_BEATITUDE, PROP_STONESKIN}) countDown(tag, status);
    // The two bonuses end independently; when both run out in the same phase, PROP_A loses 4 + 7 =
    // 11.
    if (countDown(tag, PROP_ENCOURAGE)) GameLogic::unit(tag)[PROP_A] -= kRageBonus;
    if (countDown(tag, PROP_INCITE)) GameLogic::unit(tag)[PROP_A] -= kWrathBonus;

    regain(tag, {.hp = 1, .mp = 1});
    const Recovery extra = GameLogic::getRCP(tag, mapOf(layer).columns());
    // The clips go by the extra amount on offer, so they play even for a unit that is already
    // full.
    if (extra.hp > 0) GameEffect::runAnimationByPos(layer, tileOf(tag), kHealClip, {.start = 0.1f});
    if (extra.mp > 0) GameEffect::runAnimationByPos(layer, tileOf(tag), kManaClip, {.start = 0.1f, .scale = 0.48f});
    regain(tag, extra);
}

void endPhase(Node& layer, int tag, int side) {
    for (int status : {PROP_ACT, PROP_RESTRAINT, PROP_SLEEP, PROP_MUTE, PROP_CONFUSE, PROP_BLIND}) {
        countDown(tag, status);
    }
    const int home = GameLogic::pty(tag, PROP_OFAC);
    // countDown has to stand first: behind the comparison it would be skipped for a unit already
    // on its home side, and the count would stick.
    if (countDown(tag, PROP_SEDUCE) && home != side) changeSide(layer, tag, home);
}

void drawLetters(Node& sprite, int tag) {
    const engine::Size size = sprite.size();
    // An enemy faces the other way.
    Point at{size.width * 5 / (sideOf(tag) == FACTION_ENEMY ? 36.f : 6.f), size.height * 5 / 6};
    for (const Letter& letter : kLetters) {
        sprite.removeChild(letter.name);
        if (!GameLogic::hasStatus(tag, letter.status)) continue;
        sprite.add(engine::Text::bitmap(letter.text, GameEffect::kBannerFont, letter.color),
                   {.name = letter.name, .at = at, .scale = 0.4f, .z = kMarkZ});
        // Moves down only after a letter is drawn, so there are no gaps. On a sprite 60 high the
        // letters sit at 50, 30 and 10.
        at.y -= size.height / 3;
    }
}

void drawTints(Node& sprite, int tag) {
    std::vector<engine::Color> tints;
    for (const auto& [status, color] : kTints) {
        if (GameLogic::hasStatus(tag, status)) tints.push_back(color);
    }
    GameEffect::doTint(kTintSeconds, sprite, tints);
}

}  // namespace

void StageScene::updateStatus(Node& layer, int side, bool phaseStart) {
    // Picked first, so that troops who follow a seduced commander home still get their countdown.
    std::vector<int> members;
    for (const auto& [tile, tag] : game().tileUnit) {
        if (sideOf(tag) == side && isStanding(tag)) members.push_back(tag);
    }
    for (int tag : members) {
        if (phaseStart) {
            beginPhase(layer, tag);
        } else {
            endPhase(layer, tag, side);
        }
    }
    // Comes after the side changes, because the place of the letters depends on the side.
    updateFacade(layer);
}

void StageScene::updateFacade(Node& layer) {
    for (const auto& [tile, tag] : game().tileUnit) {
        Node* sprite = GameEffect::getSPbyTag(layer, tag);
        if (!sprite || !GameLogic::isAlive(tag)) continue;
        drawLetters(*sprite, tag);
        drawTints(*sprite, tag);
    }
}
