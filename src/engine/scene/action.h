#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/geometry.h"

namespace engine {

class Node;
struct Animation;

/// A description of something a node does over time. It is a value: copy it, and run it as often as you like.
class Action {
public:
    /// One run of an action on one node.
    struct Run {
        Node& node;
        bool stopped = false;
    };
    /// Advances a run by some seconds. Once it has ended, returns the seconds that it did not need.
    using Stepper = std::function<std::optional<double>(double seconds)>;

    /// Does nothing and takes no time.
    Action();
    Action(double duration, std::function<Stepper(Run&)> start);

    double duration() const { return duration_; }
    Stepper start(Run& run) const { return (*start_)(run); }

private:
    double duration_;
    std::shared_ptr<const std::function<Stepper(Run&)>> start_;
};

/// Times are seconds and angles are degrees, clockwise. Actions that move a node add up when they overlap.
namespace act {

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Point position);
Action removeSelf();

/// When a call-back stops the action, or removes its node, the rest does not run.
Action sequence(std::vector<Action> steps);
Action repeat(Action action, int times);
Action forever(Action action);
/// Short for a sequence of a delay and a call.
Action after(float seconds, std::function<void()> callback);

/// Calls the function in every frame with the share of the time that has passed, last with 1.
Action progress(float seconds, std::function<void(float share)> apply);

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point position, float height, int jumps = 1);
Action jumpBy(float seconds, Point offset, float height, int jumps = 1);
/// A cubic curve from where the node stands. All three points are positions.
Action bezierTo(float seconds, Point control1, Point control2, Point end);
/// A spline through the positions, starting on the first.
Action catmullRomTo(float seconds, std::vector<Point> points);

Action scaleTo(float seconds, float scale);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Color color);

/// For a Sprite: shows the animation's frames, all its loops. The last frame stays.
Action animate(std::shared_ptr<const Animation> animation);
/// For a GridNode: shakes the corners of its cells by up to `range`, and leaves it flat again.
Action shakyGrid(float seconds, int columns, int rows, float range);

/// The same action, slowing towards its end. A rate of 1 changes nothing.
Action easeOut(Action action, float rate);

}  // namespace act
}  // namespace engine
