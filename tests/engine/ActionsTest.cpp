/*
 * Runs actions on nodes and steps the director by fixed frames, 60 to the second, so that results
 * can be predicted to the frame. runAction hands an action to the director's action manager, which
 * advances it before the nodes' updates, drops it once it is done, and holds it while its node is
 * outside the running scene or while the node or the director is paused. The tests cover end
 * values, timing, composites, stopping and frame animation, and also callbacks and releases that
 * take nodes and other actions away while the manager is at work.
 */
#include <functional>

#include "EngineFixture.h"

namespace {

using namespace engine;

class ActionsTest : public enginetest::EngineFixture {
  protected:
    // The scene holds the node, so the raw pointer outlives the pool drains between frames. Once
    // the node has been removed from the scene, the pointer must not be used in later frames.
    Node* addNode() {
        Node* node = Node::create();
        scene_->addChild(node);
        return node;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
    }
    Scene* scene_ = nullptr;
};

// One action and the state it has to reach. The test starts the node at (7, 3), rotated by 5 with
// opacity 200, so relative actions end from there: a move by (10, 20) at (17, 23), a rotation by
// 450 at 455. atEnd compares without tolerance, so the last step has to set the target itself and
// not a sum of rounded steps.
struct EndCase {
    const char* name;
    std::function<Action*()> make;  // lasts one second
    std::function<bool(Node*)> atEnd;
};

TEST_F(ActionsTest, ActionsEndOnTheirExactValuesOnTheFrameTheirTimeElapses) {
    // The composites fill the same second: two halves in a sequence, or four rounds of 0.25 s in a
    // repeat, which turn the node from 5 to 45. A spawn lasts as long as its longest member, so
    // the fade that is over after 0.25 s has to keep its value until the move ends.
    const std::vector<EndCase> cases = {
        {"move to", [] { return MoveTo::create(1, Vec2(123.4f, -56.7f)); },
         [](Node* n) { return n->getPosition() == Vec2(123.4f, -56.7f); }},
        {"move by", [] { return MoveBy::create(1, Vec2(10, 20)); },
         [](Node* n) { return n->getPosition() == Vec2(17, 23); }},
        {"scale to", [] { return ScaleTo::create(1, 0.3f); },
         [](Node* n) { return n->getScaleX() == 0.3f && n->getScaleY() == 0.3f; }},
        {"scale to x and y", [] { return ScaleTo::create(1, 1.2f, 0.7f); },
         [](Node* n) { return n->getScaleX() == 1.2f && n->getScaleY() == 0.7f; }},
        {"rotate by", [] { return RotateBy::create(1, 450); },
         [](Node* n) { return n->getRotation() == 455; }},
        {"fade out", [] { return FadeOut::create(1); }, [](Node* n) { return n->getOpacity() == 0; }},
        {"fade to", [] { return FadeTo::create(1, 77); }, [](Node* n) { return n->getOpacity() == 77; }},
        {"tint to", [] { return TintTo::create(1, 10, 20, 30); },
         [](Node* n) { return n->getColor() == Color3B(10, 20, 30); }},
        {"ease in", [] { return EaseIn::create(MoveTo::create(1, Vec2(99, 1)), 2.5f); },
         [](Node* n) { return n->getPosition() == Vec2(99, 1); }},
        {"sequence of halves",
         [] {
             return Sequence::create(MoveTo::create(0.5f, Vec2(1, 1)), MoveTo::create(0.5f, Vec2(2, 2)),
                                     nullptr);
         },
         [](Node* n) { return n->getPosition() == Vec2(2, 2); }},
        {"spawn",
         [] { return Spawn::create(MoveTo::create(1, Vec2(5, 6)), FadeTo::create(0.25f, 9), nullptr); },
         [](Node* n) { return n->getPosition() == Vec2(5, 6) && n->getOpacity() == 9; }},
        {"repeat", [] { return Repeat::create(RotateBy::create(0.25f, 10), 4); },
         [](Node* n) { return n->getRotation() == 45; }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setPosition(7, 3);
        node->setRotation(5);
        node->setOpacity(200);
        Action* action = node->runAction(c.make());
        // One frame short of the second, where an action that ends early would show.
        director()->stepFrames(59);
        EXPECT_FALSE(c.atEnd(node));
        EXPECT_FALSE(action->isDone());
        // The 60th frame ends the action and the manager lets go of it, so the action pointer is
        // not read after this step.
        director()->stepFrame();
        EXPECT_TRUE(c.atEnd(node));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, SequenceCallsBackOnceAtTheRightFrame) {
    Node* node = addNode();
    std::vector<long> calls;
    // The delays end after 30 and 30 + 15 = 45 frames. A callback takes no time of its own and
    // runs in the very frame in which the delay before it ends.
    node->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([&] { calls.push_back(director()->getTotalFrames()); }),
        DelayTime::create(0.25f), CallFunc::create([&] { calls.push_back(director()->getTotalFrames()); }),
        nullptr));
    // Runs 15 frames past the end of the sequence, so that a callback made twice would show up in
    // the list.
    director()->stepFrames(60);
    // Frames count from 0: the 30th frame is frame 29.
    EXPECT_EQ(calls, (std::vector<long>{29, 44}));
}

TEST_F(ActionsTest, RepeatForeverCarriesTimeIntoTheNextRound) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    director()->stepFrames(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    // 30 + 45 = 75 frames are 1.25 s, or two and a half rounds of 90 degrees, which gives 225.
    // Time left over when a round ends has to count for the next one, or the rotation would fall
    // behind a little more with each round.
    director()->stepFrames(45);
    EXPECT_NEAR(node->getRotation(), 225, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, StopByTagStopOneAndStopAll) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1, Vec2(60, 0)));
    Action* turn = RotateBy::create(1, 60);
    turn->setTag(7);
    node->runAction(turn);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(7), turn);
    director()->stepFrames(10);
    node->stopActionByTag(7);
    node->stopAction(move);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Both stopped actions ran for 10 of their 60 frames, which gives 60 * 10 / 60 = 10 for the
    // position and for the rotation. These further frames must add nothing, while the fade still
    // runs.
    director()->stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getRotation(), 10, 1e-3);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Records the position its update sees.
class Watcher : public Node {
  public:
    ENGINE_CREATE_FUNC(Watcher)
    bool init() override {
        // Without this the node would get no update calls and seen would stay empty.
        scheduleUpdate();
        return true;
    }
    void update(float) override { seen.push_back(getPositionX()); }
    std::vector<float> seen;
};

TEST_F(ActionsTest, ActionsRunBeforeTheUpdate) {
    auto* watcher = Watcher::create();
    scene_->addChild(watcher);
    // One unit per frame. As the action moves the node first, the updates see 1, 2 and 3; in the
    // opposite order they would see 0, 1 and 2.
    watcher->runAction(MoveBy::create(3.0f / 60, Vec2(3, 0)));
    director()->stepFrames(3);
    ASSERT_EQ(watcher->seen.size(), 3u);
    EXPECT_NEAR(watcher->seen[0], 1, 1e-4);
    EXPECT_NEAR(watcher->seen[2], 3, 1e-4);
}

TEST_F(ActionsTest, ActionsWaitUntilTheNodeRunsAndPauseWithIt) {
    RefPtr<Node> node = Node::create();  // outlives the frames' pool drains
    // The node is in no scene yet, so the action is accepted but its time does not start.
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    director()->stepFrames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    scene_->addChild(node.get());
    director()->stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    node->pause();
    director()->stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    node->resume();
    // The node runs again, but a paused director holds its action all the same. Of the 50 frames
    // stepped in this test only 20 count, at one unit each, hence the 20 at the end.
    director()->pause();
    director()->stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    director()->resume();
    director()->stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
}

TEST_F(ActionsTest, NodeRemovedInsideItsOwnActionCallbackIsSafe) {
    // Under AddressSanitizer a use after free here fails the test.
    Node* node = addNode();
    Node* child = Node::create();
    node->addChild(child);
    // An endless action on a child is still running when the parent goes, so the manager has to
    // drop the actions of the whole subtree in the middle of its step.
    child->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    int after = 0;
    // The first callback removes the node whose sequence is being stepped. The second one still
    // runs in the same frame, so the sequence has to stay alive until its own step is over, even
    // though the node's actions were dropped.
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&after] { ++after; }), nullptr));
    node->runAction(MoveBy::create(1, Vec2(1, 1)));
    director()->stepFrames(10);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(after, 1);
    director()->stepFrames(5);

    Sprite* sprite = Sprite::create(writeImage("dot.png", 4, 4, enginetest::kWhite));
    scene_->addChild(sprite);
    sprite->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(), nullptr));
    // 0.1 s is six frames, so the fade ends and the sprite removes itself in the last of them. The
    // single frame stepped afterwards would run into anything that still pointed to the sprite.
    director()->stepFrames(6);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    director()->stepFrame();
}

// Arguments end at the first nullptr; a list handed over whole must hold no nullptr.
TEST_F(ActionsTest, CompositesTakeTheirActionsUpToTheFirstNull) {
    struct Case {
        const char* what;
        std::function<FiniteTimeAction*()> make;
        float duration;  // -1: not made
    };
    auto second = [] { return DelayTime::create(2); };
    // Durations add up in a sequence, 1 + 2 = 3, while a spawn takes the longest, 2. In the cut
    // cases the first nullptr stands before second(), so only the delay of 1 counts.
    const std::vector<Case> cases = {
        {"sequence", [&] { return Sequence::create(DelayTime::create(1), second(), nullptr); }, 3},
        {"sequence cut", [&] { return Sequence::create(DelayTime::create(1), nullptr, second(), nullptr); },
         1},
        {"spawn", [&] { return Spawn::create(DelayTime::create(1), second(), nullptr); }, 2},
        {"spawn cut", [&] { return Spawn::create(DelayTime::create(1), nullptr, second(), nullptr); }, 1},
        {"sequence of a list",
         [&] {
             return Sequence::create({DelayTime::create(1), second()});
         },
         3},
        {"spawn of a list",
         [&] {
             return Spawn::create({DelayTime::create(1), second()});
         },
         2},
        {"list with a null",
         [&] {
             return Sequence::create({DelayTime::create(1), nullptr});
         },
         -1},
    };
    for (const Case& c : cases) {
        FiniteTimeAction* action = c.make();
        // A null inside a list makes create give back nullptr, not a composite that leaves the gap
        // out.
        if (c.duration < 0) {
            EXPECT_EQ(action, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(action, nullptr) << c.what;
        EXPECT_FLOAT_EQ(action->getDuration(), c.duration) << c.what;
    }
}

// A finished action that held the last reference to another node takes that node's actions with it as it
// is released, while the manager is still putting its finished actions away.
TEST_F(ActionsTest, ReleasingAFinishedActionMayStopOtherActions) {
    // Under AddressSanitizer a use after free here fails the test.
    for (int round = 0; round < 3; ++round) {
        RefPtr<Node> held = Node::create();
        scene_->addChild(held.get());
        held->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
        held->runAction(MoveBy::create(1, Vec2(1, 1)));
        // Without cleanup the node leaves the scene but its two actions stay with the manager.
        // With cleanup they would be gone here, and the release below would have nothing to stop.
        held->removeFromParentAndCleanup(false);
        Node* owner = addNode();
        // Done a few frames on, once the pool no longer holds it.
        owner->runAction(Sequence::create(DelayTime::create(0.05f),
                                          CallFunc::create([kept = held] { kept->setTag(1); }), nullptr));
        // The copy captured by the callback is now the last lasting reference, so releasing the
        // finished sequence also destroys this node.
        held = nullptr;
        Node* other = addNode();
        // An action on an unrelated node, which has to come through the release unharmed: after 5
        // of 60 frames it stands at 5.
        other->runAction(MoveBy::create(1, Vec2(60, 0)));
        // The delay of 0.05 s ends after three frames, so the release falls within these five.
        director()->stepFrames(5);
        EXPECT_EQ(owner->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActionsInTarget(other), 1u);
        EXPECT_NEAR(other->getPositionX(), 5, 1e-3);
    }
}

TEST_F(ActionsTest, AnimateShowsEachFrameForItsDelay) {
    std::string image = writeImage("strip.png", 30, 10, enginetest::kRed);
    Texture2D* texture = TextureCache::getInstance()->addImage(image);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(SpriteFrame::createWithTexture(texture, Rect(float(i * 10), 0, 10, 10)));
    Sprite* sprite = Sprite::createWithSpriteFrame(frames[0]);
    scene_->addChild(sprite);
    // Held here because it is used again after 20 frames, when the pool would have let go of it.
    RefPtr<Animation> animation = Animation::createWithSpriteFrames(frames, 0.1f);
    sprite->runAction(Animate::create(animation.get()));
    // The frames are columns of one strip, each 10 wide, so the x of the texture rectangle, 0, 10
    // or 20, tells which one is shown.
    std::vector<float> shown;
    for (int i = 0; i < 20; ++i) {
        director()->stepFrame();
        shown.push_back(sprite->getTextureRect().origin.x);
    }
    // shown[i] is after i + 1 frames: 0.1 s is six frames.
    EXPECT_EQ(shown[4], 0);
    EXPECT_EQ(shown[5], 10);
    EXPECT_EQ(shown[10], 10);
    EXPECT_EQ(shown[11], 20);
    EXPECT_EQ(shown[19], 20);  // the last frame stays

    // What comes back at the end is the frame the sprite showed when the action started. That is
    // the one at 20, which the first run left on display.
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation.get()));
    // Ten frames in lies between the changes at 6 and 12, so the middle frame shows. Ten more go
    // past the 18 frames that the animation lasts.
    director()->stepFrames(10);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 10);
    director()->stepFrames(10);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 20);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[2]));
}

}  // namespace
