/*
 * Sizes a layer to the view, passes touches to whichever listener functions are set, and shakes
 * the canvas once a grid node's children are drawn.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
    // Read once: a layer made before there is a view has no size.
    setSize(Director::getInstance().visibleSize());
}

bool Layer::onTouchBegan(const Touch& touch) {
    return listener_.began && listener_.began(touch);
}

void Layer::onTouchMoved(const Touch& touch) {
    if (listener_.moved) listener_.moved(touch);
}

void Layer::onTouchEnded(const Touch& touch) {
    if (listener_.ended) listener_.ended(touch);
}

void GridNode::drawOverChildren(Canvas& canvas, const Transform& transform) {
    if (shake_) canvas.shake({shake_->columns, shake_->rows, shake_->range * transform.xAxis.x, shake_->seed});
}

}  // namespace engine
