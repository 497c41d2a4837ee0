#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/canvas.h"
#include "engine/scene/action.h"

namespace engine {

/// An owning reference. A parent owns its children; look-ups hand out plain pointers for use on the spot.
/// A closure kept by a node may hold plain pointers to that node and its ancestors; for any other node it holds a
/// `Ref`, or finds it again by name.
template <class T>
using Ref = std::shared_ptr<T>;

inline constexpr int kNoTag = -1;

/// What `Node::add` sets on the new child. Whatever is left out stays as the child has it.
struct Placement {
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<Point> at;
    std::optional<float> scale;
    std::optional<int> z;
    std::optional<bool> visible;
};

/// The finger, in design units.
struct Touch {
    Point location;
    Point previous;
    Point start;
};

/// An element of the scene tree. The origin is bottom-left, and a child's position is measured from the lower-left
/// corner of its parent's content box. Children draw by z-order, then by arrival; those below 0 behind their parent.
class Node : public std::enable_shared_from_this<Node> {
public:
    static Ref<Node> create() { return std::make_shared<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// `Sprite* star = unit.add(Sprite::fromFrame("star.png"), {.name = "star", .at = Point{8, 0}, .z = 10});`
    template <class T>
    T* add(const Ref<T>& child, const Placement& placement = {}) {
        adopt(child, placement);
        return child.get();
    }

    /// The first child with that name or tag, or null; also null when it is not a T.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }

    /// Removing a node stops the actions and timers of it and all below it. A child that is not there is no error.
    void removeChild(std::string_view name);
    void removeChild(int tag);
    void removeAllChildren();
    void removeFromParent();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    /// Also puts the node last among its equals.
    void setZ(int z);

    /// A node that this one remembers, and keeps alive even when it has left the tree. Never an ancestor.
    Node* userObject() const { return userObject_.get(); }
    void setUserObject(Node* node) { userObject_ = node ? node->shared_from_this() : nullptr; }

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    /// The content box, unscaled.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    /// The point of the content box that stands on the position: (0, 0) its lower-left corner, (1, 1) the upper-right.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255. Only a widget passes its opacity on to its children.
    int opacity() const { return paint_.opacity; }
    void setOpacity(int opacity) { paint_.opacity = opacity; }
    /// Multiplies the node's own pixels, not its children's.
    Color color() const { return paint_.color; }
    void setColor(Color color) { paint_.color = color; }

    /// The upright box around the content as drawn, in the parent's coordinates.
    Rect boundingBox() const { return toParent().bounds(Rect::of(size_)); }
    /// From the content box to design units.
    Transform toWorld() const;

    /// The action starts with the next frame in which the node is on a running scene.
    void run(Action action, int tag = kNoTag);
    bool hasAction(int tag) const;
    bool hasActions() const;
    /// Stops the oldest action with that tag.
    void stopAction(int tag);
    void stopAllActions();

    /// Calls the function every `interval` seconds, in place of an earlier timer with that key.
    void schedule(const std::string& key, float interval, std::function<void()> callback);

protected:
    static constexpr Point kCentered{0.5f, 0.5f};

    /// The entry hook: the scene is on screen and its transition, if any, is over. It runs again after a pop.
    virtual void onEnterFinished() {}

    /// `transform` leads from the content box to pixels.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*transform*/, Paint /*paint*/) {}
    virtual void drawOverChildren(Canvas& /*canvas*/, const Transform& /*transform*/) {}
    virtual bool passesOpacityOn() const { return false; }
    /// Whether children are neither drawn nor touched outside the content box.
    virtual bool clipsChildren() const { return false; }
    /// How far all children are shifted.
    virtual Point childOffset() const { return {}; }

    /// Returns true to take the touch; its other events then follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// Returns true to take over a touch that began on a node below this one, which is then cancelled.
    virtual bool stealsTouch(const Touch&) { return false; }

    /// Whether the point, in design units, lies in the content box.
    bool covers(Point location) const { return Rect::of(size_).contains(toWorld().inverse()(location)); }

private:
    friend class Director;
    friend class Scheduler;
    friend class TouchDispatcher;
    struct Task;

    void adopt(Ref<Node> child, const Placement& placement);
    void insertByZ(Ref<Node> child);
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    Transform toParent() const;
    void start(Action action, int tag, std::string timerKey);
    void advance(double seconds, unsigned long frame);
    void setRunning(bool running);
    void stopEverything();
    void finishEntering();
    void visit(Canvas& canvas, const Transform& parentTransform, int parentOpacity);

    bool visible_ = true;
    bool running_ = false;
    bool scheduled_ = false;
    int tag_ = kNoTag;
    int z_ = 0;
    Point position_;
    Point anchor_;
    Size size_;
    float scale_ = 1;
    float rotation_ = 0;
    Paint paint_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<Task>> tasks_;
    Ref<Node> userObject_;
    std::string name_;
};

}  // namespace engine
