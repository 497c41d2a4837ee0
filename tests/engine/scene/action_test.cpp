/*
 * Runs actions on one node, lets a chosen time pass with wait() and compares the node, or a list
 * of notes, with what should have happened by then. Notes are numbers that call-back actions
 * append, so their order shows which steps ran and in which frame. Nothing moves between waits,
 * which is why each test starts its actions first and looks afterwards.
 */
#include <gmock/gmock.h>

#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace engine::act;
using support::wait;
using testing::ElementsAre;

namespace {

class ActionTest : public support::EngineFixture {
protected:
    Action note(int value) {
        return call([this, value] { notes.push_back(value); });
    }

    // The base fixture is built before this member, so the layer is there to add to. The paths
    // below are reckoned from this position.
    Node* node = layer->add(Node::create(), {.name = "node", .at = Point{10, 20}});
    std::vector<int> notes;
};

TEST_F(ActionTest, PathsPassTheirMiddleAndReachTheirEnd) {
    const struct {
        const char* name;
        Action action;
        Point middle, end;
    } cases[] = {
        {"move to", moveTo(1, {30, 0}), {20, 10}, {30, 0}},
        {"jump by", jumpBy(1, {20, 0}, 8), {20, 28}, {30, 20}},
        {"jump to", jumpTo(1, {30, 40}, 8), {20, 38}, {30, 40}},
        {"bezier", bezierTo(1, {10, 100}, {90, 100}, {90, 20}), {50, 80}, {90, 20}},
        {"spline", catmullRomTo(1, {{0, 0}, {7, 9}, {20, 0}}), {7, 9}, {20, 0}},
        {"ease out", easeOut(moveBy(1, {40, 0}), 2), {40, 20}, {50, 20}},
    };
    for (const auto& [name, action, middle, end] : cases) {
        node->setPosition({10, 20});
        node->run(action);
        for (const Point expected : {middle, end}) {
            wait(0.5f);
            EXPECT_NEAR(node->position().x, expected.x, 1e-3) << name;
            EXPECT_NEAR(node->position().y, expected.y, 1e-3) << name;
        }
        EXPECT_FALSE(node->hasActions()) << name;
    }
}

TEST_F(ActionTest, ScaleTurnFadeAndTintRunTogetherFromWhereTheNodeIs) {
    node->setScale(2);
    node->setOpacity(200);
    node->run(scaleTo(1, 4));
    node->run(rotateBy(1, -90));
    node->run(fadeTo(1, 100));
    node->run(tintTo(1, {55, 155, 255}));
    const auto state = [this] { return std::tuple(node->scale(), node->rotation(), node->opacity(), node->color()); };
    wait(0.5f);
    EXPECT_EQ(state(), std::tuple(3.0f, -45.0f, 150, Color{155, 205, 255}));
    wait(0.5f);
    EXPECT_EQ(state(), std::tuple(4.0f, -90.0f, 100, Color{55, 155, 255}));
}

// Each move adds its own share to the position instead of setting it, so the 6 upwards survive the
// longer move to y 20.
TEST_F(ActionTest, MovesAtTheSameTimeAddUp) {
    node->run(moveTo(1, {30, 20}));
    node->run(moveBy(0.5f, {0, 6}));
    wait(1);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(node->position().y, 26, 1e-3);
}

TEST_F(ActionTest, StepsAndTimersLoseNoTimeBetweenFrames) {
    int ticks = 0;
    node->schedule("tick", 1, [&] { ticks += 1000; });
    // The same name replaces the first timer, whose 1000 would otherwise show in the sum. Over
    // 6.01 seconds, 6.01 / 0.024 gives 250 whole ticks.
    node->schedule("tick", 0.024f, [&] { ++ticks; });
    // The repeated delays end at 2.99 seconds and the second note is due at 3.01, so a wait of 3
    // must find just the first. Time lost at any of the 299 steps would push that one past 3 as
    // well.
    node->run(sequence({repeat(delay(0.01f), 299), note(1), delay(0.02f), note(2)}));
    wait(3);
    EXPECT_THAT(notes, ElementsAre(1));
    node->stopAllActions();
    wait(3.01f);
    EXPECT_THAT(notes, ElementsAre(1));
    EXPECT_EQ(ticks, 250);
}

TEST_F(ActionTest, AnActionStartedByACallBackWaitsForTheNextFrame) {
    node->run(call([this] { layer->run(note(1)); }));
    node->run(forever(note(2)));
    wait();
    EXPECT_THAT(notes, ElementsAre(2));
    wait();
    EXPECT_THAT(notes, ElementsAre(2, 2, 1));
}

TEST_F(ActionTest, ACallBackMayStopItsActionOrRemoveItsNode) {
    const std::string kept(100, 'x');
    node->run(sequence({call([this] { node->stopAction(7); }), note(1)}), 7);
    // The removal happens inside the running call-back, yet its captured string and the node must
    // last until it returns: 100 + 4 letters of "node" make 104. The later notes never come, and
    // the node is gone after the wait.
    node->run(sequence({call([this, kept] {
                            layer->removeChild("node");
                            notes.push_back(static_cast<int>(kept.size() + node->name().size()));
                        }),
                        note(2)}));
    node->run(note(3));
    const std::weak_ptr<Node> watched = node->weak_from_this();
    wait(0.1f);
    EXPECT_THAT(notes, ElementsAre(104));
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionTest, AnAnimationLoopsAndRestsOnItsLastFrame) {
    const auto animation = std::make_shared<Animation>(Animation{{{.size = {1, 1}}, {.size = {2, 2}}}, 0.2f, 2});
    Sprite* sprite = layer->add(Sprite::create());
    sprite->run(animate(animation));
    // Starting 0.1 seconds in puts each look at the middle of a 0.2-second frame. Two loops end at
    // 0.8, so the fifth look, at 0.9, finds the last frame still shown.
    wait(0.1f);
    for (const float width : {1, 2, 1, 2, 2}) {
        EXPECT_EQ(sprite->size().width, width);
        wait(0.2f);
    }
}

}  // namespace
