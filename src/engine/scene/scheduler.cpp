#include "engine/scene/scheduler.h"

#include "engine/scene/node.h"

namespace engine {

Scheduler& Scheduler::getInstance() {
    static Scheduler instance;
    return instance;
}

void Scheduler::enlist(Node& node) {
    if (node.scheduled_) return;
    node.scheduled_ = true;
    nodes_.push_back(node.shared_from_this());
}

void Scheduler::advance(double seconds) {
    ++frame_;
    // Call-backs may enlist more nodes. The list also keeps a node alive while its call-back removes it.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (Node& node = *nodes_[i]; node.running_) node.advance(seconds, frame_);
    }
    dropIdleNodes();
}

void Scheduler::dropIdleNodes() {
    std::erase_if(nodes_, [](const Ref<Node>& node) {
        node->scheduled_ = node->running_ && !node->tasks_.empty();
        return !node->scheduled_;
    });
}

}  // namespace engine
