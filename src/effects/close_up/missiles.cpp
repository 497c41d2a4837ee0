/*
 * Stages the attacks that work at a distance: arrows, thrown weapons, flying blades and tremors
 * along the ground. The public functions put the unit on the panel, start its swings and add the
 * missiles, all timed in advance by delayed actions. Most missiles do no damage themselves; their
 * names and tags tell the hit test which one decides and which merely glance off. The tremors go
 * without it and call `strike` from a timer. Random draws vary the look of a volley, but not which
 * missile decides.
 */
#include "effects/animations.h"
#include "effects/close_up/blows.h"
#include "effects/close_up/motions.h"
#include "effects/sound.h"
#include "effects/stage_map.h"
#include "engine/scene/caches.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect::closeUp {

using namespace engine;

namespace {

/// Between two shots, throws or blades.
constexpr float kVolleyGap = 0.2f;
// Counted from 0, so a volley needs at least three shots to have a deciding one.
constexpr int kDecidingShot = 2;

/// Where a missile starts: just in front of a unit that stands one body from its edge.
Point launchPoint(const Side& side, const Node& missile) {
    // One body to the unit's middle, half a body to its front, and half the missile's width. A
    // body of 100 and a missile of 20 give 150 + 10 = 160, where the two just touch.
    return {side.fromEdge(1.5f * side.bodySize().width + missile.size().width / 2), side.groundLine()};
}

/// A curve across the panel. The heights are fractions of the panel's.
struct Flight {
    float start;
    float seconds;
    float bendHeight;
    float endHeight;
    float overshoot;  ///< in widths of the missile
};

void launch(Sprite& missile, const Side& side, const Flight& flight) {
    const Size frame = getFrameSize();
    const Point from = launchPoint(side, missile);
    const Point bend{frame.width / 2, frame.height * flight.bendHeight};
    // Beyond the far edge by some widths of the missile, so that one which hits nothing leaves the
    // panel before it is hidden.
    const Point end{side.fromEdge(frame.width + missile.size().width * flight.overshoot),
                    frame.height * flight.endHeight};
    missile.setFlippedX(side.defends);
    missile.setPosition(from);
    // Hidden until its turn, since the whole volley is put on the panel at once.
    missile.setVisible(false);
    missile.run(act::sequence(
        {act::delay(flight.start), act::show(), act::bezierTo(flight.seconds, from, bend, end), act::hide()}));
}

/// The unit goes through the frames, and lets fly, so many times.
void loose(Sprite& unit, const std::vector<std::string>& frames, float delay, int times) {
    // Without frames there is no swing and no sound either, though the missiles still fly.
    if (frames.empty()) return;
    const Action once =
        act::sequence({act::animate(Animation::create(frames, 0.1f)), act::call([] { playSound(SOUND_SHOOT); })});
    unit.run(act::sequence({act::delay(delay), act::repeat(once, times)}), kAttackFramesAction);
}

void addShot(Node& panel, const Side& side, int shot, float delay) {
    const bool slings = side.rank == RANK_TRP && side.num == TROOP_SLING;
    const bool decides = shot == kDecidingShot;
    // The other shots take the numbers 0 and 1 in turn: shots 0, 1, 3 and 4 become 0, 1, 1 and 0,
    // so the deciding number stays unique.
    const int number = decides ? kDecidingShot : shot % 2;
    // The tag matches `kDecidingArrow` for number 2 alone; numbers 1 and 0 get one and two more.
    Sprite& missile = *panel.add(Sprite::fromFrame(slings ? "cannonball.png" : "arrow5.png"),
                                 {.name = "arrow" + std::to_string(number),
                                  .tag = kDecidingArrow.tag + kDecidingShot - number,
                                  .scale = slings ? 1.6f : 1.28f,
                                  .z = kMissileZ});
    // The deciding shot has a fixed aim, so its path does not depend on chance. An aim of 90 bends
    // at 0.9 of the panel's height and ends at 0.45; against a flier these become about 1.15 and
    // 0.6.
    const auto aim = static_cast<float>(decides ? 90 : Help::getRand(80, 120));
    const bool high = side.opponent().flies();
    // Shot 0 leaves one gap after `delay`, which gives the unit time for its first swing; the
    // deciding shot leaves at `delay` + 0.6.
    launch(missile, side,
           {.start = delay + kVolleyGap * static_cast<float>(shot + 1),
            .seconds = 0.5f,
            .bendHeight = aim * (high ? 0.0128f : 0.01f),
            .endHeight = aim * (high ? 0.006666f : 0.005f),
            .overshoot = 1});
}

/// Null for what cannot be thrown.
const char* thrownPicture(int weapon) {
    switch (weapon) {
        case WEAPON_KIND_CLAW:
        case WEAPON_KIND_STAFF: return "staff.png";
        case WEAPON_KIND_SWORD: return "sword.png";
        case WEAPON_KIND_SPEAR: return "spear.png";
        case WEAPON_KIND_AXE: return "axe.png";
        default: return nullptr;
    }
}

// Swings are repeats of the unit's motion and weapons are the sprites in the air, so the two
// counts may differ.
struct Volley {
    const char* name;  ///< the hit test heeds only "toss"
    float delay;
    int swings;
    int weapons;
};

/// Returns false when the side has nothing to throw, as no commander has.
bool throwWeapons(Node& panel, const Side& side, const Volley& volley) {
    const int weapon = Help::lookUp(GameLogic::getInstance()->troopData, side.num).wp;
    const char* picture = thrownPicture(weapon);
    if (!picture) return false;

    // The side's sprite must be on the panel by now, so the unit has to be added before this is
    // called.
    loose(*side.sprite(panel), {side.frame(side.animation.a2 + 1), side.standingFrame()}, volley.delay, volley.swings);
    for (int count = 0; count < volley.weapons; ++count) {
        // The second weapon decides. Those after it are flung anyhow, and glance off like the first.
        const bool aimed = count < 2;
        const auto aim = static_cast<float>(Help::getRand(81, aimed ? 100 : 150));
        // Only the weapon with `count` 1 gets the deciding tag, 1 - 1 = 0 away from it. The first
        // is at +1, the third at 1 - 12 = -11, and the later ones lower still. From the third on
        // they reuse the first one's name, which has the hit test treat them as glancing.
        Sprite& missile =
            *panel.add(Sprite::fromFrame(picture),
                       {.name = volley.name + std::to_string(side.marks.firstWeapon + (aimed ? count : 0)),
                        .tag = side.marks.weapon.tag + 1 - (aimed ? count : count + 10),
                        .z = kMissileZ});
        launch(missile, side,
               {.start = volley.delay + kVolleyGap * static_cast<float>(count),
                .seconds = 0.4f,
                .bendHeight = aim * 0.01f,
                .endHeight = aim * 0.006f,
                .overshoot = 0.5f});
        // A spear keeps its point forward; the rest spin, one turn in 0.2 seconds, in a direction
        // that follows the side.
        if (weapon != WEAPON_KIND_SPEAR) missile.run(act::forever(act::rotateBy(0.2f, 360 * side.heading())));
    }
    return true;
}

bool sendsBlades(const Side& side) {
    return side.rank == RANK_CMD && isOneOf(side.num, CLASS_CENTURION, CLASS_CHILIARCH, CLASS_EMPEROR, CLASS_HERO,
                                            CLASS_WARLORD_SCOTT, CLASS_PRINCESS, CLASS_WARLORD_AARON, CLASS_EVIL_GOD);
}

struct BladeLook {
    // The look of an ordinary blade; `chooseBlade` names just what differs from it.
    const char* frame = "moonBlade.png";
    float scale = 1.6f;
    std::optional<Clip> clip;
    // Measured at the lower edge so that pictures of different heights fly equally high above the
    // ground.
    float height = 0.5f;  ///< of its lower edge, as a fraction of the panel's
};

BladeLook chooseBlade(const Side& side) {
    if (side.num == CLASS_EVIL_GOD) {
        return side.critical ? BladeLook{"claw.png", 1.2f, Clip{"sickle", 6, 0.08f, 3}, 0.64f}
                             : BladeLook{"claw.png", 6};
    }
    if (!side.critical) return {};
    // Drawn at each throw, so the two blades of a critical wave may look different.
    if (Help::getRand100() % 2 == 1) return {.scale = 1.2f, .clip = Clip{"chargeBall2", 4, 0.06f}};
    return {.clip = Clip{"chargeBall", 4, 0.08f, 3}};
}

void throwBlade(Node& panel, const Side& side) {
    const BladeLook look = chooseBlade(side);
    const Size frame = getFrameSize();
    Sprite& blade =
        *panel.add(Sprite::fromFrame(look.frame),
                   {.name = side.marks.blade.name, .tag = side.marks.blade.tag, .scale = look.scale, .z = kBladeZ});
    blade.setFlippedX(side.defends);
    // Half the blade's height turns the wanted lower edge into the sprite's middle. Only x is
    // taken from the launch point.
    blade.setPosition({launchPoint(side, blade).x, frame.height * look.height + blade.size().height / 2});
    if (look.clip) blade.run(getAnimate(*look.clip));
    // Exactly one panel's width at a constant height, in the direction that the side faces.
    blade.run(act::moveBy(0.8f, {frame.width * side.heading(), 0}));
    playSound(SOUND_SLASH);
}

struct Tremor {
    Clip clip;
    SOUND sound;
};

Tremor chooseTremor(const Side& side) {
    if (side.rank == RANK_CMD && isOneOf(side.num, CLASS_DEMON_LORD, CLASS_VAMPIRE_LORD, CLASS_DARK_PRINCE)) {
        return {{"shock_wave2", 5, 0.08f}, SOUND_BLAST};
    }
    // Drawn anew for each tremor, so one row can mix dust and shock waves.
    if (Help::getRand100() % 2 == 1) return {kLandingDust, SOUND_THUD};
    return {{"shock_wave", 6, 0.08f}, SOUND_REND};
}

/// A row of tremors along the ground. The last one strikes, without the hit test.
void shockWave(Node& panel, const Side& side) {
    constexpr float kFirstTremor = 0.2f;
    constexpr float kQuickPace = 0.14f;
    const float pace = side.defends ? 0.18f : kQuickPace;
    const float scale = side.critical ? 1.8f : 1.2f;
    const float spacing = side.critical ? 144 : 96;
    const float y = getFrameSize().height / 2 + (side.critical ? 108 : 72);
    const float body = side.bodySize().width;
    // The index of the last tremor, leaving two bodies free. On a panel 800 wide with a body of
    // 100, a spacing of 96 gives 600 / 96 = 6.25, so 6 and seven tremors; the critical spacing of
    // 144 gives 4 and five.
    const int last = Help::roundNumber((getFrameSize().width - 2 * body) / spacing);

    std::vector<Shake> shakes;
    for (int index = 0; index <= last; ++index) {
        const auto step = static_cast<float>(index);
        const float start = kFirstTremor + pace * step;
        const Tremor tremor = chooseTremor(side);
        Sprite* sprite =
            panel.add(createEffectSprite(),
                      {.at = Point{side.fromEdge(2 * body + 48 + step * spacing), y}, .scale = scale, .z = kMissileZ});
        sprite->run(playOnce(tremor.clip, start));
        shakes.push_back({0.04f, 0.02f, index == 0 ? kQuickPace : pace});
        // What follows is done once for the row, by its last tremor, which is the one nearest the
        // victim.
        if (index < last) continue;
        // The blow falls as the last tremor appears: for an attacker with `last` 6, after 0.2 +
        // 0.14 * 6 = 1.04 seconds. The victim is held by value because this function has long
        // returned by then.
        sprite->run(act::after(start, [&panel, victim = side.opponent()] { strike(panel, victim, Blow::ShockWave); }));
        // Repeated once per tremor at the same pace, though the sound is that of the last one
        // drawn.
        playSound(tremor.sound, kFirstTremor, last + 1, pace);
    }
    screenVibrate(panel, shakes, 0);
}

}  // namespace

void shoot(Node& panel, const Side& side, float delay) {
    // Three is the fewest that still includes the deciding shot; the further ones of a critical
    // volley are for show.
    const int shots = side.critical ? 10 : 3;
    Sprite& unit = addUnit(panel, side, 1);
    loose(unit, side.attackFrames(), delay, shots);
    for (int shot = 0; shot < shots; ++shot) addShot(panel, side, shot, delay);
    announceCritical(panel, side, delay - kGlintLead, unit.position());
}

void toss(Node& panel, const Side& side, float delay) {
    const Sprite& unit = addUnit(panel, side, 1);
    // The fields are name, delay, swings and weapons. Both kinds of volley throw at least two,
    // since the second weapon decides.
    const Volley volley = side.critical ? Volley{"toss", delay, 7, side.defends ? 5 : 7} : Volley{"toss", delay, 2, 2};
    // The glint comes `kGlintLead` before the first throw, and not at all if the side had nothing
    // to throw.
    if (throwWeapons(panel, side, volley)) announceCritical(panel, side, delay - kGlintLead, unit.position());
}

void runAndToss(Node& panel, const Side& side) {
    // `run` comes first because `throwWeapons` needs the side's sprite.
    run(panel, side);
    // The name "tos" is one that the hit test does not look for, so these weapons do no damage;
    // the meeting of the units does.
    throwWeapons(panel, side, {"tos", 0, 2, 2});
}

void wave(Node& panel, const Side& side) {
    constexpr float kWindUp = 0.2f;
    Sprite& unit = addUnit(panel, side, 1);
    const Point home = unit.position();
    // The side is captured by value, as the swing happens after this function has returned.
    const auto swing = [&panel, &unit, side] {
        // Not every unit has a frame 2, and one without it keeps the frame it shows.
        if (frameCache::has(side.frame(2))) unit.setFrame(side.frame(2));
        sendsBlades(side) ? throwBlade(panel, side) : shockWave(panel, side);
    };
    unit.run(act::after(kOnset, swing));
    if (sendsBlades(side)) {
        // A second blade follows 0.2 seconds behind the first. The tremors have no second swing,
        // as a critical row is made larger instead.
        if (side.critical) unit.run(act::after(kOnset + kVolleyGap, swing));
        panel.add(createEffectSprite(side.defends), {.at = home, .z = kBladeZ})
            ->run(playOnce({"spiral", 6, 0.08f}, kWindUp));
    } else {
        // Starts with the wind-up, at twice the size and drawn beneath the unit.
        runAnimationByPos(panel, Point{home.x, getFrameSize().height / 2}, {"Spin", 4, 0.08f},
                          {kWindUp, 2, kUnderfootZ});
    }
    announceCritical(panel, side, 0, home);
}

}  // namespace GameEffect::closeUp
