#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Offers a touch to the visible nodes from the topmost down, and sends its later events to the one that took it.
class TouchDispatcher {
public:
    void begin(Node& root, Point location);
    void move(Point location);
    void end(Point location);
    /// Forgets the touch without telling anyone.
    void drop() { target_.reset(); }

private:
    Ref<Node> offer(const Ref<Node>& node);
    Ref<Node> follow(Point location);

    Touch touch_;
    std::weak_ptr<Node> target_;
};

}  // namespace engine
