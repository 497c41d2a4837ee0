/*
 * Drives the director through scene changes and checks what scenes and nodes notice of them.
 * Counting scenes write entries, touches and ticks into structures owned by the fixture, so the
 * numbers can still be read once a scene is covered or gone. Changes are asked for first and take
 * their course during wait(), and captures show what is on the screen at that moment. The last
 * tests turn to the node tree itself: placing, order and ownership.
 */
#include <gmock/gmock.h>

#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;
using support::tap;
using support::wait;
using testing::ElementsAre;

namespace {

struct Counts {
    int entries = 0, touches = 0, ticks = 0;
};

class CountingLayer : public Layer {
public:
    explicit CountingLayer(Counts& counts) : counts_(counts) {
        // The count is raised before it is compared, so the result is true and the layer claims
        // each touch it is offered.
        setTouchListener({.began = [&counts](const Touch&) { return ++counts.touches > 0; }});
    }

private:
    void onEnterFinished() override { ++counts_.entries; }

    Counts& counts_;
};

class DirectorTest : public support::EngineFixture {
protected:
    static Ref<Scene> countingScene(Counts& counts) {
        auto scene = Scene::create();
        scene->add(std::make_shared<CountingLayer>(counts))->schedule("tick", 0.1f, [&counts] { ++counts.ticks; });
        return scene;
    }

    Counts first, second;
};

TEST_F(DirectorTest, ACoveredSceneIsPausedAndEntersAgainAfterAPop) {
    director.replaceScene(countingScene(first));
    wait(0.25f);
    director.pushScene(countingScene(second));
    wait(1.05f);
    tap({1, 1});
    // The first scene ticked at 0.1 and 0.2 seconds and then stood still under the second; running
    // on, it would have ticked about ten times more. The tap reached the upper scene alone.
    EXPECT_EQ(std::tuple(first.entries, first.touches, first.ticks), std::tuple(1, 0, 2));
    EXPECT_EQ(std::tuple(second.entries, second.touches, second.ticks), std::tuple(1, 1, 10));

    director.popScene();
    wait(0.1f);
    EXPECT_EQ(std::tuple(first.entries, first.ticks), std::tuple(2, 3));
}

TEST_F(DirectorTest, ATransitionDropsTouchesAndDelaysTheEntryHook) {
    const std::weak_ptr<Node> leaving = layer->weak_from_this();
    director.replaceScene(countingScene(first), Transition::fade(1, kWhite));
    tap({1, 1});
    // Just before the middle of the fade its colour covers everything, while the new scene has
    // neither entered nor been given the tap.
    wait(0.48f);
    EXPECT_EQ(director.capture().colorAt(400, 240), kWhite);
    EXPECT_EQ(std::tuple(first.entries, first.touches), std::tuple(0, 0));

    wait(0.6f);
    tap({1, 1});
    EXPECT_EQ(std::tuple(first.entries, first.touches), std::tuple(1, 1));
    EXPECT_TRUE(leaving.expired());
}

TEST_F(DirectorTest, AMoveInLowersTheNewSceneFromTheTopAndAnInstantFadeCuts) {
    const auto whiteScene = [](Counts& counts) {
        Ref<Scene> scene = countingScene(counts);
        const auto white = std::make_shared<Texture>(Image{1, 1, {0xffffffff}});
        scene->add(Sprite::create(SpriteFrame::whole(white)), {.at = support::kScreen.center(), .scale = 1000});
        return scene;
    };
    director.replaceScene(whiteScene(first), Transition::moveInFromTop(1));
    wait(0.5f);
    const Image halfway = director.capture();
    // Rows count from the top here, so the new scene has reached the upper edge while the lower
    // one is still black.
    EXPECT_EQ(std::tuple(halfway.colorAt(400, 10), halfway.colorAt(400, 470)), std::tuple(kWhite, kBlack));
    wait(0.6f);
    EXPECT_EQ(director.capture().colorAt(400, 470), kWhite);
    EXPECT_EQ(first.entries, 1);

    // A fade of no length must not divide the time or show its white: one frame later the new
    // scene is there and has entered.
    director.replaceScene(countingScene(second), Transition::fade(0, kWhite));
    wait();
    EXPECT_EQ(director.capture().colorAt(400, 240), kBlack);
    EXPECT_EQ(second.entries, 1);
}

TEST_F(DirectorTest, AHandlerMayReplaceTheSceneAndStillUseItsOwn) {
    std::string seen;
    layer->run(act::call([this, &seen] {
        director.replaceScene(countingScene(first));
        // The old scene has to stay whole until the call-back returns, or the way up to the parent
        // and back would already be cut.
        seen = layer->parent()->child("layer")->name();
    }));
    wait();
    EXPECT_EQ(seen, "layer");
    EXPECT_EQ(first.entries, 1);
}

TEST_F(DirectorTest, AChildStandsOnTheLowerLeftCornerOfItsParentsContentBox) {
    Node* parent = layer->add(Sprite::create({.size = {4, 2}}), {.at = Point{100, 100}, .scale = 10});
    // The parent is 40 x 20 once scaled and centred on (100, 100), so its lower left corner is
    // (80, 90). A child at (4, 2) is scaled too and lands 40 and 20 further, on the upper right
    // corner.
    EXPECT_EQ(parent->add(Node::create())->toWorld()({0, 0}), (Point{80, 90}));
    EXPECT_EQ(parent->add(Node::create(), {.at = Point{4, 2}})->toWorld()({0, 0}), (Point{120, 110}));
}

TEST_F(DirectorTest, ChildrenStandByZOrderThenByArrival) {
    for (const auto& [tag, z] : {std::pair{1, 5}, {2, 0}, {3, 5}, {4, -1}})
        layer->add(Node::create(), {.tag = tag, .z = z});
    // Setting the z it already has still counts as a new arrival, which puts tag 1 behind tag 3 in
    // the list.
    layer->child(1)->setZ(5);
    std::vector<int> tags;
    for (const Ref<Node>& child : layer->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(4, 2, 3, 1));
}

TEST_F(DirectorTest, AUserObjectOutlivesItsPlaceInTheTree) {
    // The layer now holds the node twice, as child and as user object; the second hold keeps it
    // alive when the children go, though without a parent.
    layer->setUserObject(layer->add(Node::create(), {.tag = 9}));
    layer->removeAllChildren();
    EXPECT_EQ(layer->userObject()->tag(), 9);
    EXPECT_EQ(layer->userObject()->parent(), nullptr);
}

}  // namespace
