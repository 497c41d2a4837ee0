/*
 * Turns a hit into what the player sees and hears: flashes, bursts, knock-backs, screams and a new
 * target for the victim's counter. `meet` handles two units that collide and `strike` handles one
 * victim of something sent at it; both go through `rebound` for the throw and `takeDamage` for the
 * figures. Damage and knock-outs are not worked out here but read from the `Side` objects. The
 * counter is not lowered here either: its tag receives the final value, and the hit test brings
 * the text down to it. The units' sprites must be on the panel before either function is called.
 */
#include "effects/close_up/blows.h"

#include <cmath>

#include "effects/close_up/motions.h"
#include "effects/sound.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "engine/ui/text.h"
#include "logic/help.h"

namespace GameEffect::closeUp {

using namespace engine;

namespace {

/// The measure of the knock-backs that do not depend on the unit's size.
constexpr float kStride = 48 * kUnitScale;

constexpr int kRedFlashOpacity = 143;

// One throw, as `rebound` carries it out. A height of 0 makes the jump a slide along the ground.
struct KnockBack {
    float seconds = 0;
    float distance = 0;
    float height = 0;
    int restFrame = 0;  ///< shown once the unit has recovered
    bool jumps = true;  ///< otherwise its own motion carries it on
    bool spins = false;
};

/// Throws the unit back onto the ground, but never off the panel.
void jumpBack(Sprite& unit, const Side& side, const KnockBack& knock) {
    // Signed way to the unit's own edge, which caps the throw. With the edge 30 behind the unit
    // and a distance of 50, it moves 30.
    const float toEdge = side.fromEdge(0) - unit.position().x;
    const Point offset{knock.distance > std::abs(toEdge) ? toEdge : -side.heading() * knock.distance,
                       side.groundLine() - unit.position().y};
    // The unit's running motion would otherwise go on moving it during the jump.
    unit.stopAllActions();
    // The wait for the rest frame begins on landing and lasts as long as the jump, so a throw of
    // 0.72 seconds shows that frame after 1.44.
    unit.run(act::sequence(
        {act::jumpBy(knock.seconds, offset, knock.height),
         act::after(knock.seconds, [&unit, frame = side.frame(knock.restFrame)] { unit.setFrame(frame); })}));
}

void rebound(Node& panel, const Side& side, const KnockBack& knock) {
    Sprite& unit = *side.sprite(panel);
    unit.setFrame(side.frame(side.animation.ko));
    // Number 0 is the unit itself, so the loop hides just the images that trail it.
    for (int image = 1; image < kChargeImages; ++image) {
        if (Node* afterImage = panel.child(side.spriteName(image))) afterImage->setVisible(false);
    }
    if (knock.jumps) jumpBack(unit, side, knock);
    // The spin and the fade must start after `jumpBack`, which stops whatever is running on the
    // unit.
    if (knock.spins) unit.run(act::rotateBy(0.8f, -side.heading() * 6 * 360));
    if (side.knockedOut) unit.run(act::sequence({act::delay(0.3f), act::fadeTo(knock.seconds, 0)}));
}

void showKnockOut(Node& panel, Point at) {
    switchFightBG(panel, 0, Flash::Red, 3, 0.1f);
    showHitEffect(panel, "splatter", 8, at);
}

/// The side screams, and its counter starts to run down.
void takeDamage(Node& panel, const Side& side) {
    if (side.knockedOut || side.damage > 0) playSound(getScream(side.num, side.rank), 0, side.knockedOut ? 2 : 1, 0.2f);
    // The tag is the figure to stop at, the text the one on show. A counter reading 50 that takes
    // 12 gets the tag 38 and still reads 50 until the hit test counts it down.
    if (auto* counter = panel.child<Text>(side.marks.counter)) {
        counter->setTag(Help::stringToInt(counter->text()) - side.damage);
    }
}

/// A critical charge is not stopped by another charge.
bool breaksThrough(const Side& side, const Side& other) {
    const auto charges = [](const Side& one) { return isOneOf(one.style(), STYLE_CHARGE, STYLE_WAVE); };
    // Both must be charging or sending a wave, and at least one must be a plain charge; two waves
    // do not qualify.
    return side.critical && charges(side) && charges(other) && isOneOf(STYLE_CHARGE, side.style(), other.style());
}

/// Fliers pass on, and riders keep their seat unless they left it for a critical blow.
bool keepsCourse(const Side& side) {
    // A mounted unit is thrown off its course just when its blow is critical and its style is not
    // `STYLE_RUN`.
    return side.flies() || (side.isMounted() && !(side.critical && side.style() != STYLE_RUN));
}

std::optional<KnockBack> knockOfMeeting(const Side& side, const Side& other) {
    // A unit that is knocked out, or hurt more than its opponent, ends in the struck frame. With
    // losses of 12 and 8, the first is thrown a full stride and the second slides back half of
    // one; with 10 and 10, both slide. No value means that the unit carries on as it was.
    const int struck = side.animation.ko;
    const bool jumps = !breaksThrough(side, other);
    if (side.knockedOut) {
        return other.critical ? KnockBack{0.72f, kStride, kStride, struck, jumps, true}
                              : KnockBack{0.48f, kStride, 32 * kUnitScale, struck, jumps};
    }
    if (side.damage <= 0 || keepsCourse(side)) return std::nullopt;
    if (side.damage > other.damage) return KnockBack{0.72f, kStride, kStride, struck, jumps};
    return KnockBack{0.36f, kStride / 2, 0, side.animation.a1, jumps};
}

struct Impact {
    const char* effect;  ///< of a blow that only hurts
    int effectFrames;
    float hurtSeconds;
    float knockOutSeconds;
    float knockOutHeight;  ///< in bodies
};

// clang-format off
/// In the order of `Blow`.
constexpr Impact kImpacts[] = {
    {"hit1",  6, 0.3f,  0.5f,  2},
    {"block", 6, 0.3f,  0.5f,  2},
    {"block", 9, 0.3f,  0.5f,  1.5f},
    {"block", 9, 0.32f, 0.48f, 1.5f},
};
// clang-format on

}  // namespace

void switchFightBG(Node& panel, float delay, Flash flash, int count, float interval) {
    const Size size = panel.size();
    const auto veil = flash == Flash::Red ? SlicedSprite::fromFile("red.png", {11, 11, 2, 2}, size)
                                          : SlicedSprite::fromFrame(kBackdropSkin.frame, kBackdropSkin.insets, size);
    // Solid red, blinking over the whole screen, would hurt the eyes.
    if (flash == Flash::Red) veil->setOpacity(kRedFlashOpacity);
    // One flash is a lit and a dark spell of equal length, so 3 flashes at 0.1 take 0.6 seconds.
    const Action once = act::sequence({act::show(), act::delay(interval), act::hide(), act::delay(interval)});
    // Taking the old veil away ends its blinking too, so two flashes never overlap.
    panel.removeChild("bgsp");
    panel.add(veil, {.name = "bgsp", .at = size.center(), .z = kFlashZ, .visible = false})
        ->run(act::sequence({act::delay(delay), act::repeat(once, count)}));
}

void meet(Node& panel) {
    screenVibrate(panel, 0, 0.04f, 0.08f);
    const Side attacker = Side::attacker();
    const Side defender = Side::defender();
    // Taken before the rebounds move anyone. The attacker stands on the left, so half its width to
    // the right is its front.
    const Point between = attacker.sprite(panel)->position() + Point{attacker.bodySize().width / 2, 0};
    if (attacker.knockedOut || defender.knockedOut) {
        showKnockOut(panel, between);
    } else {
        showHitEffect(panel, "block", 9, between);
    }
    for (const Side& side : {attacker, defender}) {
        // The meeting puts out a runner's aura.
        if (!side.flies()) side.sprite(panel)->removeAllChildren();
        // Each side is judged against its own opponent, so one may be thrown while the other runs
        // on.
        if (const auto knock = knockOfMeeting(side, side.opponent())) rebound(panel, side, *knock);
        // Outside the test above, because a side that keeps its course still loses its points.
        takeDamage(panel, side);
    }
}

void strike(Node& panel, const Side& victim, Blow blow) {
    // The enumerator is the index into the table, so a new `Blow` needs its row at the same place.
    const Impact& impact = kImpacts[static_cast<size_t>(blow)];
    Sprite& unit = *victim.sprite(panel);
    const Size body = victim.bodySize();
    const float half = body.width / 2;
    // A thrown weapon bursts on its victim's left, whichever way it came.
    const Point at = unit.position() + Point{blow == Blow::Weapon ? -half : half * victim.heading(), 0};

    // A victim that is neither knocked out nor hurt gets no burst and no throw.
    if (victim.knockedOut) {
        showKnockOut(panel, at);
        rebound(panel, victim,
                {.seconds = impact.knockOutSeconds,
                 .distance = blow == Blow::Arrow ? kStride : half,
                 .height = body.height * impact.knockOutHeight,
                 .restFrame = victim.animation.ko,
                 .spins = blow != Blow::ShockWave && victim.opponent().critical});
    } else if (victim.damage > 0) {
        showHitEffect(panel, impact.effect, impact.effectFrames, at);
        // Fliers and riders are merely pushed and keep their own motion. The push is to the right
        // because the hit test lets arrows strike the defender alone, who stands there.
        if (blow == Blow::Arrow && (victim.flies() || victim.isMounted())) {
            unit.run(act::moveBy(impact.hurtSeconds, {kStride / 2, 0}));
        } else {
            rebound(panel, victim, {.seconds = impact.hurtSeconds, .distance = half, .restFrame = 1});
        }
    }
    takeDamage(panel, victim);
}

void rebound(Sprite& missile, const Side& victim) {
    constexpr float kSeconds = 0.3f;
    const Size size = missile.size();
    // Ends the flight, which would otherwise carry the missile on through its victim.
    missile.stopAllActions();
    // The victim's heading points back at the sender, so the missile hops that way while it fades.
    missile.run(act::jumpBy(kSeconds, {size.width * kUnitScale * victim.heading(), 0}, size.height * kUnitScale));
    missile.run(act::fadeTo(kSeconds, 0));
    playSound(SOUND_CLASH);
}

}  // namespace GameEffect::closeUp
