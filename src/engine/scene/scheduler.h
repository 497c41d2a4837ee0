#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;

/// Passes time to the running nodes that have actions or timers, in the order in which they got them.
class Scheduler {
public:
    static Scheduler& getInstance();

    void enlist(Node& node);
    void advance(double seconds);
    /// Lets go of the nodes that have nothing to do or have stopped running.
    void dropIdleNodes();
    bool isIdle() const { return nodes_.empty(); }
    unsigned long frame() const { return frame_; }

private:
    std::vector<std::shared_ptr<Node>> nodes_;
    unsigned long frame_ = 0;
};

}  // namespace engine
