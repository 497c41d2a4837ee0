#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of a tree that the director can run.
class Scene : public Node {
public:
    static Ref<Scene> create() { return std::make_shared<Scene>(); }
};

/// Hears the touches that no node above it took. Only a touch whose `began` returned true goes on to the others.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
};

/// A node as large as the view: the base of a game's screens.
class Layer : public Node {
public:
    static Ref<Layer> create() { return std::make_shared<Layer>(); }

    Layer();

    void setTouchListener(TouchListener listener) { listener_ = std::move(listener); }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    TouchListener listener_;
};

/// A node whose children `act::shakyGrid` can distort. It is meant to be the first thing a scene draws.
class GridNode : public Node {
public:
    static Ref<GridNode> create() { return std::make_shared<GridNode>(); }

    const std::optional<GridShake>& shake() const { return shake_; }
    void setShake(std::optional<GridShake> shake) { shake_ = shake; }

protected:
    void drawOverChildren(Canvas& canvas, const Transform& transform) override;

private:
    std::optional<GridShake> shake_;
};

}  // namespace engine
