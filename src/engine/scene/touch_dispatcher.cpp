#include "engine/scene/touch_dispatcher.h"

namespace engine {

void TouchDispatcher::begin(Node& root, Point location) {
    if (const Ref<Node> earlier = follow(touch_.location)) earlier->onTouchCancelled(touch_);
    touch_ = {location, location, location};
    target_ = offer(root.shared_from_this());
}

Ref<Node> TouchDispatcher::offer(const Ref<Node>& node) {
    if (!node->visible_ || !node->running_) return nullptr;
    // A listener may change the tree and still decline, so the walk keeps a list of its own.
    const bool reachesChildren = !node->clipsChildren() || node->covers(touch_.location);
    const std::vector<Ref<Node>> children = reachesChildren ? node->children_ : std::vector<Ref<Node>>();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z_ >= 0; ++child) {
        if (Ref<Node> taker = offer(*child)) return taker;
    }
    if (node->onTouchBegan(touch_)) return node;
    for (; child != children.rend(); ++child) {
        if (Ref<Node> taker = offer(*child)) return taker;
    }
    return nullptr;
}

void TouchDispatcher::move(Point location) {
    const Ref<Node> target = follow(location);
    if (!target) return;
    for (Node* ancestor = target->parent_; ancestor; ancestor = ancestor->parent_) {
        if (!ancestor->stealsTouch(touch_)) continue;
        target_ = ancestor->weak_from_this();
        ancestor->onTouchMoved(touch_);
        return target->onTouchCancelled(touch_);
    }
    target->onTouchMoved(touch_);
}

void TouchDispatcher::end(Point location) {
    const Ref<Node> target = follow(location);
    drop();
    if (target) target->onTouchEnded(touch_);
}

/// The node that has the touch, kept alive for its handler; null once it has left the scene.
Ref<Node> TouchDispatcher::follow(Point location) {
    touch_ = {location, touch_.location, touch_.start};
    Ref<Node> target = target_.lock();
    return target && target->running_ ? target : nullptr;
}

}  // namespace engine
