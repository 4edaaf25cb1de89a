/*
 * Checks a parallax node by where its children land on screen: world position is the offset plus
 * the node's own world position times the ratio, per axis. The same three children are followed
 * through a move of the node, a move of its parent layer and the removal of one child.
 */
#include "WidgetFixture.h"

using namespace engine;

namespace {

using ParallaxNodeTest = WidgetFixture;

TEST_F(ParallaxNodeTest, ChildrenMoveAtTheirRatio) {
    Layer* strip = Layer::create();
    scene_->addChild(strip);
    ParallaxNode* parallax = ParallaxNode::create();
    Node* fixed = Node::create();
    Node* follows = Node::create();
    Node* half = Node::create();
    parallax->addChild(fixed, 0, Vec2(0, 0), Vec2(50, 60));
    parallax->addChild(follows, 1, Vec2(1, 1), Vec2(50, 60));
    parallax->addChild(half, 2, Vec2(0.5f, 0), Vec2(50, 60));
    strip->addChild(parallax);
    auto onScreen = [](Node* child) { return child->getParent()->convertToWorldSpace(child->getPosition()); };
    EXPECT_EQ(onScreen(fixed), Vec2(50, 60));

    parallax->setPosition(-200, 0);
    EXPECT_EQ(onScreen(fixed), Vec2(50, 60));
    // With the node at x -200, ratio 1 gives 50 - 200 = -150 and ratio 0.5 gives 50 - 100 = -50.
    EXPECT_EQ(onScreen(follows), Vec2(-150, 60));
    EXPECT_EQ(onScreen(half), Vec2(-50, 60));

    // Moving what holds the parallax node counts too, once it is drawn.
    strip->setPosition(0, -100);
    frames(1);
    EXPECT_EQ(onScreen(fixed), Vec2(50, 60));
    EXPECT_EQ(onScreen(follows), Vec2(-150, -40));
    EXPECT_EQ(onScreen(half), Vec2(-50, 60));

    parallax->removeChild(half);
    parallax->setPosition(0, 0);
    frames(1);
    EXPECT_EQ(onScreen(follows), Vec2(50, -40));
    EXPECT_EQ(parallax->getChildrenCount(), 2u);
}

}  // namespace
