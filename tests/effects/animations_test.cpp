/*
 * Plays effects on a live layer, lets time pass and reads tags, visibility, opacity and colour
 * back from the nodes.
 */
#include "effects_fixture.h"

using namespace engine;
using namespace GameEffect;
using support::wait;

using Animations = support::EffectsFixture;

TEST_F(Animations, TheFirstRequestFixesAnAnimation) {
    getAnimation({"block", 6, 0.024f});
    // Animations are kept by name, so this request gets the six frames at 0.024 of the first one,
    // and its own figures count for nothing.
    const auto second = getAnimation({"block", 9, 0.12f, 2});
    EXPECT_EQ(second->frames.size(), 6u);
    EXPECT_EQ(second->frameDelay, 0.024f);
    EXPECT_EQ(second->loops, 1);
}

TEST_F(Animations, EachEffectWaitsUnseenAndRemovesOnlyItself) {
    const auto early = runAnimationByPos(*layer, 1, {"Cure", 6});
    const auto late = runAnimationByPos(*layer, 1, {"Cure", 6}, {.start = 1});
    EXPECT_EQ(early->tag(), late->tag() + 1);
    // The checks fall at 0.9, 1.2 and 1.9 seconds: the late effect, due at 1, is still hidden,
    // then plays, then is gone.
    wait(0.9f);
    EXPECT_EQ(early->parent(), nullptr);
    EXPECT_FALSE(late->isVisible());
    wait(0.3f);
    EXPECT_TRUE(support::isShown(late.get()));
    wait(0.7f);
    EXPECT_EQ(late->parent(), nullptr);
}

TEST_F(Animations, EndlessEffectsCanBeTakenBack) {
    Node* node = layer->add(Node::create());
    node->setOpacity(100);
    undoBlink(node);
    EXPECT_EQ(node->opacity(), 100);

    doBlink(0.2f, node, 0, 50);
    doTint(0.2f, *node, {kBlack});
    doTint(0.2f, *node, {kBlack, kWhite});
    wait(0.1f);
    EXPECT_NE(node->color(), kWhite);

    undoBlink(node);
    // An empty list of colours ends both tints and turns the node white again.
    doTint(0.2f, *node, {});
    wait(0.1f);
    EXPECT_FALSE(node->hasActions());
    EXPECT_EQ(node->opacity(), kOpaque);
    EXPECT_EQ(node->color(), kWhite);
}
