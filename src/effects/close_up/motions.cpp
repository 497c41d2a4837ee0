/*
 * Turns each fighting style into timed actions on the panel. A motion stands its unit up through
 * addUnit and then runs two actions on it side by side: one that moves it and one, under its own
 * tag, that plays its attack frames. Dust, auras and flashes run on other nodes, so only the
 * shared start times keep them in step. Positions are reckoned from the side's own edge, which
 * lets the same code serve both sides.
 */
#include "effects/close_up/motions.h"

#include <array>
#include <cmath>

#include "effects/animations.h"
#include "effects/close_up/blows.h"
#include "effects/sound.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "logic/help.h"

namespace GameEffect::closeUp {

using namespace engine;

namespace {

/// Enough to outlast any close-up.
constexpr int kEndless = 100;

/// How far from its edge a unit waits that does not attack, and from the far edge a leap lands.
constexpr float kStandingDistance = 153.6f;
constexpr float kRunSeconds = 0.9f;
constexpr float kChargeSeconds = 0.6f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kDiveSeconds = 0.5f;

constexpr Clip kDust{"dust", 5, 0.08f};
constexpr Clip kLeapDust{"dustJump", 5, 0.08f};

struct Aura {
    Clip clip;
    float scale;
};

Aura getSuperEffect() {
    static constexpr std::array kAuras{
        Aura{{"charge", 9, 0.06f}, 0.32f},
        Aura{{"collide", 5, 0.12f}, 0.72f},
        Aura{{"collide2", 8, 0.08f}, 0.96f},
        Aura{{"collide3", 4, 0.16f}, 0.48f},
    };
    return kAuras[Help::getRand100() % kAuras.size()];
}

/// The blaze that a critical attacker trails, at a fraction of its height. The auras are drawn heading left.
void addAura(Sprite& unit, const Side& side, float start, float height) {
    constexpr float kBehind = 24;
    // The aura is a child of the unit, so this point is in the unit's own space and moves with it.
    // Behind means left of x 0 for the attacker, who heads right, and beyond the full width for
    // the defender.
    const Point at{side.defends ? unit.size().width + kBehind : -kBehind, unit.size().height * height};
    playSound(SOUND_SLASH, start);
    const Aura aura = getSuperEffect();
    unit.add(createEffectSprite(!side.defends), {.at = at, .scale = aura.scale, .z = 1})
        ->run(playOnce(aura.clip, start));
}

void playAttackFrames(Sprite& unit, const Side& side, float start, float frameDelay, int loops = kEndless) {
    const auto frames = side.attackFrames();
    // Without attack frames the unit keeps its standing frame, while its movement goes on as
    // usual.
    if (frames.empty()) return;
    unit.run(act::sequence({act::delay(start), act::animate(Animation::create(frames, frameDelay, loops))}),
             kAttackFramesAction);
}

// The far point mirrors the home point: on a panel 1000 wide, a unit at x 100 goes to 900 and
// back, and is done at start + 2 * seconds.
void crossAndReturn(Sprite& unit, const Side& side, float start, float seconds) {
    const Point home = unit.position();
    const auto turnRound = [&unit] { unit.setFlippedX(!unit.isFlippedX()); };
    // The attack frames loop far longer than the crossing takes, so they have to be stopped here,
    // or the unit would keep striking at home. The frame's name is captured by value because the
    // side may be gone by then.
    const auto rest = [&unit, turnRound, frame = side.standingFrame()] {
        turnRound();
        unit.setFrame(frame);
        unit.stopAllActions();
    };
    unit.run(act::sequence({act::delay(start), act::moveTo(seconds, {getFrameSize().width - home.x, home.y}),
                            act::call(turnRound), act::moveTo(seconds, home), act::call(rest)}));
}

void leap(Node& panel, const Side& side) {
    constexpr float kStart = kOnset - 0.3f;
    Sprite& unit = addUnit(panel, side, 0.5f);
    const Point home = unit.position();
    // Lands at that distance from the opponent's edge and stays there: x is the width less 153.6
    // for the attacker, and 153.6 for the defender.
    const float landing = getFrameSize().width - side.fromEdge(kStandingDistance);
    unit.run(act::sequence({act::delay(kStart), act::jumpTo(0.4f, {landing, home.y}, 160)}));
    playAttackFrames(unit, side, kStart, 0.1f, 1);

    const float ground = getFrameSize().height / 2;
    // One sprite serves for both puffs. It plays the first at the take-off and then moves to the
    // landing point, so the second starts when the first clip ends, not on a signal from the jump.
    panel
        .add(createEffectSprite(side.defends),
             {.name = side.spriteName() + "dustJL", .at = Point{home.x, ground}, .scale = 3, .z = kDustZ})
        ->run(act::sequence(
            {playOnce(kLeapDust, kStart), act::place({landing, ground + 144}), playOnce(kLandingDust, 0)}));
    announceCritical(panel, side, kStart - kGlintLead, home);
}

/// The puffs that a diving flier whirls up.
void raiseDust(Node& panel, const Side& side) {
    struct Trail {
        Clip clip;
        int puffs;
        float spacing, height, scale;
    };
    // Both trails cover about the same ground: 11 puffs at 56 reach from 224 to 784, and 5 at 144
    // from 224 to 800.
    const Trail trail = side.critical ? Trail{kLandingDust, 11, 56, 80, 1.28f} : Trail{kDust, 5, 144, 40, 1};
    for (int puff = 0; puff < trail.puffs; ++puff) {
        const auto step = static_cast<float>(puff);
        const Point at{side.fromEdge(224 + step * trail.spacing), getFrameSize().height / 2 + trail.height};
        panel
            .add(createEffectSprite(side.defends),
                 {.name = trail.clip.name + std::to_string(puff), .at = at, .scale = trail.scale, .z = kMissileZ})
            ->run(playOnce(trail.clip, kRiseSeconds + 0.32f + step * 0.08f));
    }
}

}  // namespace

Sprite& addUnit(Node& panel, const Side& side, float widthsFromEdge, int image) {
    const Point at{side.fromEdge(side.bodySize().width * widthsFromEdge), side.groundLine()};
    // After-images get lower z-orders, so image 0, the unit itself, is drawn in front of them.
    Sprite& unit = *panel.add(Sprite::fromFrame(side.standingFrame()),
                              {.name = side.spriteName(image), .at = at, .scale = kUnitScale, .z = kUnitZ - image});
    unit.setFlippedX(side.isMirrored());
    return unit;
}

void announceCritical(Node& panel, const Side& side, float start, Point at) {
    if (!side.critical) return;
    switchFightBG(panel, start, Flash::Dark, 1, 0.3f);
    showFlash(panel, start, at);
}

void run(Node& panel, const Side& side) {
    Sprite& unit = addUnit(panel, side, 0.5f);
    const float start = kOnset + (side.defends ? 0.1f : 0);
    // One way takes 0.9 * 0.5 = 0.45 seconds for a critical run and 0.9 * 0.7 = 0.63 for a plain
    // one.
    crossAndReturn(unit, side, start, kRunSeconds * (side.critical ? 0.5f : 0.7f));
    playAttackFrames(unit, side, start, side.critical ? 0.048f : 0.096f);
    if (side.critical) addAura(unit, side, kOnset, 0.8f);
    announceCritical(panel, side, kOnset - kGlintLead, unit.position());
}

void charge(Node& panel, const Side& side) {
    if (side.critical) return leap(panel, side);
    // Each after-image trails by half a body.
    const float body = side.bodySize().width;
    // The centre travels from half a body inside one edge to half a body inside the other, which
    // is the panel's width less one body. At 1000 and 200, half a body takes 100 / 800 * 0.6 =
    // 0.075 seconds.
    const float lag = body / 2 / std::abs(getFrameSize().width - body) * kChargeSeconds;
    for (int image = 0; image < kChargeImages; ++image) {
        Sprite& unit = addUnit(panel, side, 0.5f, image);
        unit.setOpacity(kOpaque - 48 * image);
        if (image > 0) unit.setColor(kMpColor);
        const float start = kOnset + static_cast<float>(image) * lag;
        crossAndReturn(unit, side, start, kChargeSeconds);
        playAttackFrames(unit, side, start, 0.1f);
    }
}

void airAttack(Node& panel, const Side& side) {
    Sprite& unit = addUnit(panel, side, 1);
    const Size frame = getFrameSize();
    const Size body = side.bodySize();
    const Point home = unit.position();
    const Point top{home.x, frame.height - body.height / 2};
    // Two bodies past the far edge, so the flier leaves the panel altogether and, unlike a runner,
    // does not come back.
    const Point away{side.fromEdge(frame.width + 2 * body.width), frame.height / 2 + body.height / 4};
    playAttackFrames(unit, side, 0, 0.1f);
    unit.run(act::sequence({act::moveTo(kRiseSeconds, top), act::bezierTo(kDiveSeconds, top, home, away)}));
    if (side.critical) addAura(unit, side, kRiseSeconds, 0.5f);
    announceCritical(panel, side, kRiseSeconds - kGlintLead, {home.x, frame.height - body.height});
    raiseDust(panel, side);
}

void passive(Node& panel, const Side& side, Stance stance) {
    const bool hovers = stance == Stance::Hovering;
    Sprite& unit = addUnit(panel, side, 1);
    // Replaces the spot that addUnit derived from the body's width, so those who wait stand
    // equally far in, whatever their size.
    unit.setPosition({side.fromEdge(kStandingDistance), hovers ? getFrameSize().height * 0.75f : side.groundLine()});
    if (stance != Stance::Still) playAttackFrames(unit, side, hovers ? 0 : 0.5f, 0.2f);
}

}  // namespace GameEffect::closeUp
