/*
 * Builds the node tree, runs its actions and timers, and draws it. Adding and removing keep the
 * child list, the parent pointer and the running flag in step. `run` and `schedule` both end in
 * `start`, which stores a task and enlists a running node with the scheduler; the scheduler then
 * calls `advance` once a frame. Stopping a task only marks it, and the sweep at the end of
 * `advance` erases it. `visit` walks down the tree and hands on transform, opacity and clip.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/scheduler.h"

namespace engine {

/// An action or a timer under way. It is only marked when stopped, because its own call-back may be what stops it.
struct Node::Task {
    Action action;
    Action::Run run;
    int tag;
    // Empty for an action, so a timer needs a key that is not.
    std::string timerKey;
    unsigned long createdInFrame;
    // Empty until the first step, when `advance` makes it from `action`.
    Action::Stepper stepper;

    bool isAction() const { return !run.stopped && timerKey.empty(); }
};

Node::~Node() {
    // A child may outlive its parent through another reference, and must not keep a dangling
    // pointer to it.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Ref<Node> child, const Placement& placement) {
    // A child that moves from another parent loses its tasks here; one without a parent keeps
    // those it was given beforehand.
    child->removeFromParent();
    if (placement.name) child->name_ = *placement.name;
    child->tag_ = placement.tag.value_or(child->tag_);
    child->position_ = placement.at.value_or(child->position_);
    child->scale_ = placement.scale.value_or(child->scale_);
    child->z_ = placement.z.value_or(child->z_);
    child->visible_ = placement.visible.value_or(child->visible_);
    child->parent_ = this;
    if (running_) child->setRunning(true);
    insertByZ(std::move(child));
}

void Node::insertByZ(Ref<Node> child) {
    // The place after all equals: a new 0 among z-orders -1, 0, 0, 5 goes in front of the 5.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    // Every untagged child has `kNoTag`, so a search for it finds nothing instead of the first of
    // them.
    return tag == kNoTag || found == children_.end() ? nullptr : found->get();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = findChild(name)) found->removeFromParent();
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's list may hold the last reference, which would destroy this node in the middle
    // of the function.
    const Ref<Node> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    stopEverything();
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    Ref<Node> self = shared_from_this();
    // Taken out directly, because `removeFromParent` would also stop the tasks.
    std::erase(parent_->children_, self);
    parent_->insertByZ(std::move(self));
}

Transform Node::toParent() const {
    Transform transform{{scale_, 0}, {0, scale_}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        // Clockwise with y pointing up: at 90 degrees and scale 1 the x axis becomes (0, -1) and
        // the y axis (1, 0).
        transform.xAxis = Point{std::cos(radians), -std::sin(radians)} * scale_;
        transform.yAxis = {-transform.xAxis.y, transform.xAxis.x};
    }
    // The origin is still zero here, so this turns and scales the anchor alone. A 100 by 40 box
    // with a centred anchor, at scale 2 on (200, 100), starts at (100, 60).
    transform.origin = position_ - transform({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * Transform::translation(parent_->childOffset()) * toParent() : toParent();
}

void Node::run(Action action, int tag) {
    start(std::move(action), tag, "");
}

void Node::schedule(const std::string& key, float interval, std::function<void()> callback) {
    for (const auto& task : tasks_) {
        // Marked before the new timer is added, or the loop would stop that one too.
        if (task->timerKey == key) task->run.stopped = true;
    }
    start(act::forever(act::after(interval, std::move(callback))), kNoTag, key);
}

void Node::start(Action action, int tag, std::string timerKey) {
    Scheduler& scheduler = Scheduler::getInstance();
    tasks_.push_back(
        std::make_shared<Task>(Task{std::move(action), {*this}, tag, std::move(timerKey), scheduler.frame()}));
    // Otherwise `setRunning` enlists the node once it runs.
    if (running_) scheduler.enlist(*this);
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->isAction() && task->tag == tag; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_, &Task::isAction);
}

void Node::stopAction(int tag) {
    const auto task = std::ranges::find_if(tasks_, [&](const auto& t) { return t->isAction() && t->tag == tag; });
    if (task != tasks_.end()) (*task)->run.stopped = true;
}

void Node::stopAllActions() {
    for (const auto& task : tasks_) {
        if (task->isAction()) task->run.stopped = true;
    }
}

void Node::advance(double seconds, unsigned long frame) {
    // Call-backs may add tasks, so no iterator would stay valid.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        // Tasks are held by pointer, so this reference stays valid when a call-back makes `tasks_`
        // grow.
        Task& task = *tasks_[i];
        // A task added by a call-back in frame 7 waits for frame 8.
        if (task.run.stopped || task.createdInFrame == frame) continue;
        if (!task.stepper) task.stepper = task.action.start(task.run);
        if (task.stepper(seconds)) task.run.stopped = true;
    }
    std::erase_if(tasks_, [](const auto& task) { return task->run.stopped; });
}

void Node::setRunning(bool running) {
    running_ = running;
    // Pausing leaves the tasks in place, so that running again resumes them.
    if (running && !tasks_.empty()) Scheduler::getInstance().enlist(*this);
    for (const Ref<Node>& child : children_) child->setRunning(running);
}

void Node::stopEverything() {
    running_ = false;
    for (const auto& task : tasks_) task->run.stopped = true;
    for (const Ref<Node>& child : children_) child->stopEverything();
}

void Node::finishEntering() {
    // Entry hooks may add or remove children, so the loop goes over a copy, which also keeps
    // removed ones alive.
    for (const Ref<Node>& child : std::vector(children_)) child->finishEntering();
    if (running_) onEnterFinished();
}

void Node::visit(Canvas& canvas, const Transform& parentTransform, int parentOpacity) {
    if (!visible_) return;
    const Transform transform = parentTransform * toParent();
    const Paint paint{paint_.color, paint_.opacity * parentOpacity / kOpaque};
    if (children_.empty()) return draw(canvas, transform, paint);

    const PixelRect outerClip = canvas.clip();
    // The intersection keeps a nested clip within the outer one. A rotated node clips to its
    // upright bounding box.
    if (clipsChildren()) canvas.setClip(Canvas::snap(transform.bounds(Rect::of(size_))).intersection(outerClip));
    const Transform childTransform = transform * Transform::translation(childOffset());
    const int childOpacity = passesOpacityOn() ? paint.opacity : kOpaque;

    auto child = children_.begin();
    // The children are sorted by z, so the second loop goes on where this one stops.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, childTransform, childOpacity);
    draw(canvas, transform, paint);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, childTransform, childOpacity);
    drawOverChildren(canvas, transform);
    canvas.setClip(outerClip);
}

}  // namespace engine
