/*
 * Builds the actions that change a node over time. An action is a duration and a start function;
 * starting it yields a stepper, which is called with the seconds passed and returns nothing while
 * it still runs, or the time it did not need once it has ended. Nearly everything rests on two
 * builders: tween turns time into progress from 0 to 1, and chain runs steppers one after another,
 * handing on the unused time so that no delay builds up between them.
 */
#include "engine/scene/action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine {

Action::Action() : Action(act::delay(0)) {}

// The start function is shared and constant, so copies of an action are cheap. What changes during
// a run lives in the stepper, so that one action can be started many times.
Action::Action(double duration, std::function<Stepper(Run&)> start)
    : duration_(duration), start_(std::make_shared<const std::function<Stepper(Run&)>>(std::move(start))) {}

namespace act {
namespace {

using Run = Action::Run;
using Stepper = Action::Stepper;
using Leftover = std::optional<double>;

// Durations are given as floats, so three frames of 0.1 s must count as 0.3 s.
constexpr double kTimeSlack = 1e-6;
// No index ever equals it, because chain leaves the index at 0 for an endless run.
constexpr int kForever = -1;

/// An action of fixed length. `prepare` sees the node as the action finds it, and returns what to do as the
/// progress goes from 0 to 1.
template <class Prepare>
Action tween(double seconds, Prepare prepare) {
    seconds = std::max(seconds, 0.0);
    return {seconds, [=](Run& run) -> Stepper {
                // The node is read here, at the start, and not when the action is built, so a step
                // in a sequence sees what the steps before it left behind.
                return [=, apply = prepare(run.node), elapsed = 0.0](double step) mutable -> Leftover {
                    elapsed += step;
                    // A tween of 0.5 s stepped twice by 0.3 s applies 0.6, then exactly 1, and
                    // returns 0.1 s. With a length of 0 the first step ends it, so the division
                    // below is never reached.
                    const bool ended = elapsed + kTimeSlack >= seconds;
                    apply(ended ? 1.0f : static_cast<float>(elapsed / seconds));
                    // An end reached through the slack may fall just short of the length; the time
                    // left over must not become negative.
                    return ended ? Leftover(std::max(elapsed - seconds, 0.0)) : std::nullopt;
                };
            }};
}

template <class Effect>
Action instant(Effect effect) {
    // A tween of no length applies once and passes on its whole step, so the effect happens in the
    // same frame as the actions around it.
    return tween(0, [=](Node& node) { return [=, &node](float) { effect(node); }; });
}

/// Follows the offsets that `plan` gives for the node's starting position. What other moves do to the node meanwhile
/// shifts the whole path.
template <class Plan>
Action travel(float seconds, Plan plan) {
    return tween(seconds, [=](Node& node) {
        return [&node, offsetAt = plan(node.position()), start = node.position(),
                last = node.position()](float t) mutable {
            // Adds what others have moved the node by since the last step. If this path put it at
            // 10 and another action took it to 15, the start shifts by 5 and the path goes on from
            // there, so two moves at once add up.
            start = start + (node.position() - last);
            last = start + offsetAt(t);
            node.setPosition(last);
        };
    });
}

auto hops(Point offset, float height, int jumps) {
    return [=](float t) {
        // Each hop is a parabola that reaches the full height at its middle: with two jumps, t =
        // 0.25 gives a phase of 0.5 and the first peak. At t = 1 the phase is 0, so the node lands
        // on the offset. No jumps give a straight line.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return offset * t + Point{0, 4 * height * phase * (1 - phase)};
    };
}

Point splinePoint(const std::vector<Point>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const int segment = static_cast<int>(t * static_cast<float>(last));
    const float u = t * static_cast<float>(last) - static_cast<float>(segment);
    // Clamping repeats the end points where a neighbour is lacking. It also covers t = 1, where
    // the segment is the last point itself and u is 0.
    const auto at = [&](int step) { return points[std::clamp(segment + step, 0, last)]; };
    const Point slope = at(1) - at(-1);
    const Point bend = at(-1) * 2 - at(0) * 5 + at(1) * 4 - at(2);
    const Point twist = (at(0) - at(1)) * 3 + at(2) - at(-1);
    return at(0) + (slope + (bend + twist * u) * u) * (u / 2);
}

int blend(int from, int to, float t) {
    return static_cast<int>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

/// Runs `stepAt(0)`, `stepAt(1)` and so on, each with the time that the one before left over.
template <class StepAt>
Stepper chain(Run& run, int count, StepAt stepAt) {
    // Given 0.5 s, a delay of 0.2 s followed by a move of 0.4 s leaves the move 0.3 s, so it is at
    // three quarters in the same frame. The run is held by reference and must outlive the stepper.
    return [=, &run, current = Stepper(), index = 0](double seconds) mutable -> Leftover {
        // Checked before every turn, so that a step which stops the run keeps the next from
        // starting. A count of 0 returns all the time at once.
        while (index != count && !run.stopped) {
            if (!current) current = stepAt(index).start(run);
            const Leftover leftover = current(seconds);
            if (!leftover) return std::nullopt;
            // The next turn then starts a fresh stepper, also when it repeats the same action.
            current = nullptr;
            // Something endless that takes no time gets one turn a frame.
            if (count == kForever && stepAt(index).duration() <= 0) return std::nullopt;
            if (count != kForever) ++index;
            seconds = *leftover;
        }
        return seconds;
    };
}

}  // namespace

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    double seconds = 0;
    for (const Action& step : steps) seconds += step.duration();
    // The steppers share the steps, which keeps the references handed to chain valid.
    return {seconds, [shared = std::make_shared<const std::vector<Action>>(std::move(steps))](Run& run) {
                return chain(run, static_cast<int>(shared->size()),
                             [shared](int index) -> const Action& { return (*shared)[index]; });
            }};
}

Action repeat(Action action, int times) {
    times = std::max(times, 0);
    return {action.duration() * times,
            [=](Run& run) { return chain(run, times, [=](int) -> const Action& { return action; }); }};
}

Action forever(Action action) {
    return {std::numeric_limits<double>::infinity(),
            [=](Run& run) { return chain(run, kForever, [=](int) -> const Action& { return action; }); }};
}

Action after(float seconds, std::function<void()> callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

Action progress(float seconds, std::function<void(float share)> apply) {
    return tween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action moveTo(float seconds, Point position) {
    // If something else moves the node meanwhile, it ends that much away from the position.
    return travel(seconds, [=](Point start) { return hops(position - start, 0, 0); });
}

Action moveBy(float seconds, Point offset) {
    return travel(seconds, [=](Point) { return hops(offset, 0, 0); });
}

Action jumpTo(float seconds, Point position, float height, int jumps) {
    return travel(seconds, [=](Point start) { return hops(position - start, height, jumps); });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return travel(seconds, [=](Point) { return hops(offset, height, jumps); });
}

Action bezierTo(float seconds, Point control1, Point control2, Point end) {
    return travel(seconds, [=](Point start) {
        return [=](float t) {
            const float s = 1 - t;
            // The start's own term is missing because these are offsets from it: the four weights
            // of a cubic curve add up to 1.
            return (control1 - start) * (3 * s * s * t) + (control2 - start) * (3 * s * t * t) +
                   (end - start) * (t * t * t);
        };
    });
}

Action catmullRomTo(float seconds, std::vector<Point> points) {
    if (points.empty()) return delay(seconds);
    return travel(seconds, [points = std::move(points)](Point start) {
        // The curve begins at the first point, not at the node, so a node standing elsewhere jumps
        // to it.
        return [=](float t) { return splinePoint(points, t) - start; };
    });
}

Action scaleTo(float seconds, float scale) {
    return tween(seconds, [=](Node& node) {
        // Goes by the scale found at the start, so unlike travel it overwrites what others set
        // meanwhile. Rotation, opacity and colour below work likewise.
        return [=, &node, from = node.scale()](float t) { node.setScale(std::lerp(from, scale, t)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) { node.setOpacity(blend(from, opacity, t)); };
    });
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](float t) {
            const auto channel = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(blend(a, b, t)); };
            node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
        };
    });
}

Action animate(std::shared_ptr<const Animation> animation) {
    const int frames = static_cast<int>(animation->frames.size());
    const int total = frames * animation->loops;
    return tween(static_cast<double>(animation->frameDelay) * total, [=](Node& node) {
        return [=, sprite = dynamic_cast<Sprite*>(&node), shown = -1](float t) mutable {
            // With 4 frames and 2 loops, t = 0.6 gives 4, the first frame of the second loop. The
            // cap keeps t = 1 on the last frame; with no frames it gives -1, which the test below
            // stops before the remainder by zero.
            const int due = std::min(static_cast<int>(t * static_cast<float>(total)), total - 1);
            if (sprite && due >= 0 && std::exchange(shown, due) != due)
                sprite->setFrame(animation->frames[due % frames]);
        };
    });
}

Action shakyGrid(float seconds, int columns, int rows, float range) {
    return tween(seconds, [=](Node& node) {
        return [=, grid = dynamic_cast<GridNode*>(&node), seed = 0u](float t) mutable {
            // A new seed at each step changes the shake, and the last step removes it. A node that
            // is no grid just lets the time pass.
            if (grid) grid->setShake(t < 1 ? std::optional(GridShake{columns, rows, range, ++seed}) : std::nullopt);
        };
    });
}

Action easeOut(Action action, float rate) {
    const double seconds = action.duration();
    return {seconds, [=](Run& run) {
                const auto drive = [=, &run](Node&) {
                    return [=, inner = action.start(run), done = 0.0, ended = false](float t) mutable {
                        // For a rate of 2 and an action of 1 s, t = 0.5 is already due 0.75 s,
                        // leaving 0.25 s for the second half. The inner stepper gets the
                        // difference since its last turn, and none after it has ended.
                        const double due = seconds * (1 - std::pow(1 - t, rate));
                        ended = ended || inner(due - std::exchange(done, due)).has_value();
                    };
                };
                // The outer tween keeps the real time and reports what is left over; the inner
                // action's own leftover is dropped, being in eased time.
                return tween(seconds, drive).start(run);
            }};
}

}  // namespace act
}  // namespace engine
