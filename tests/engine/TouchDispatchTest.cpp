/*
 * Drives the event dispatcher with made-up touches, keys and readings and checks which listeners
 * hear them, and in what order. The fixture's listeners append lines to a shared log, so one
 * comparison covers both who was called and when. The order tests let listeners decline, which
 * passes the touch on to the next one. A parameterised suite repeats one check over a table of
 * scene graph changes: touch, change, touch again. The last tests cover handlers that alter the
 * dispatcher, keys, accelerometer readings and the trace file.
 */
#include <functional>

#include "EngineFixture.h"

namespace {

using namespace engine;

class TouchDispatchTest : public enginetest::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A listener that logs every call as "<name> <phase>" and claims touches when `claim` is set.
    EventListenerTouchOneByOne* listener(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The value returned from began decides the rest: after false the listener gets no moved
        // or ended for this touch, and its swallow flag has no effect. `name` and `claim` are
        // captured by value because the lambda outlives this call.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        return l;
    }
    Node* nodeAt(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    void tap(int id = 0) {
        dispatcher()->dispatchTouch(TouchPhase::BEGAN, id, Vec2(10, 10));
        dispatcher()->dispatchTouch(TouchPhase::MOVED, id, Vec2(12, 10));
        dispatcher()->dispatchTouch(TouchPhase::ENDED, id, Vec2(14, 10));
    }

    std::vector<std::string> log;
    Scene* scene_ = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(TouchDispatchTest, SwallowingNodeInFrontTakesTheTouchBeforeFixedPriorityTen) {
    dispatcher()->addEventListenerWithFixedPriority(listener("screen", true, false), 10);
    // Added second and still asked first: scene graph listeners come before fixed priorities above
    // zero. Its claim with swallowing then keeps all three phases from the screen listener.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("button", true, true), nodeAt(scene_, 1));
    tap();
    EXPECT_EQ(log, (Log{"button began", "button moved", "button ended"}));
}

TEST_F(TouchDispatchTest, OrderIsNegativeFixedThenFrontToBackThenPositiveFixed) {
    Node* back = nodeAt(scene_, 0);
    Node* front = nodeAt(scene_, 2);
    Node* middle = nodeAt(scene_, 1);
    // A child at z 0 lies over its parent and one at z -1 under it, so the branch of `front` is
    // asked as frontChild, front, underFront, all before `middle`, whose z of 1 is below the
    // branch's 2.
    Node* frontChild = nodeAt(front, 0);
    Node* underFront = nodeAt(front, -1);
    // Listeners are added in an order unlike the expected one, so a dispatcher that went by
    // registration would fail. All eight decline, which lets the touch reach the last.
    dispatcher()->addEventListenerWithFixedPriority(listener("fixed+20", false, false), 20);
    dispatcher()->addEventListenerWithFixedPriority(listener("fixed+10", false, false), 10);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("back", false, false), back);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("middle", false, false), middle);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("front", false, false), front);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("frontChild", false, false), frontChild);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("underFront", false, false), underFront);
    dispatcher()->addEventListenerWithFixedPriority(listener("fixed-5", false, false), -5);
    dispatcher()->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
    EXPECT_EQ(log, (Log{"fixed-5 began", "frontChild began", "front began", "underFront began",
                        "middle began", "back began", "fixed+10 began", "fixed+20 began"}));
}

// The order is kept from touch to touch and follows every change in between: a new z order, a node
// moved or added in front, a listener added, a node taken out, another scene.
TEST_F(TouchDispatchTest, OrderFollowsTheSceneGraphFromTouchToTouch) {
    Node* a = nodeAt(scene_, 1);
    Node* b = nodeAt(scene_, 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("a", false, false), a);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("b", false, false), b);
    // ENDED frees id 0 for the next call. Nobody claims the touch, so only began lines are logged,
    // and the log is cleared first to show one touch at a time.
    auto began = [this] {
        log.clear();
        dispatcher()->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
        dispatcher()->dispatchTouch(TouchPhase::ENDED, 0, Vec2(1, 1));
        return log;
    };
    EXPECT_EQ(began(), (Log{"b began", "a began"}));
    EXPECT_EQ(began(), (Log{"b began", "a began"}));
    a->setLocalZOrder(3);
    EXPECT_EQ(began(), (Log{"a began", "b began"}));
    // The reference keeps `b` alive while it has no parent. Passing false leaves its listener
    // registered, as `b` answers again once it hangs under `c`.
    RefPtr<Node> keep(b);
    b->removeFromParentAndCleanup(false);
    Node* c = nodeAt(scene_, 0);
    c->addChild(b);
    EXPECT_EQ(began(), (Log{"a began", "b began"}));
    // `b` keeps its own z order, but its ancestor `c` rises to 4, past the 3 of `a`, and the whole
    // branch comes forward with it.
    c->setLocalZOrder(4);
    EXPECT_EQ(began(), (Log{"b began", "a began"}));
    Node* d = nodeAt(c, 3);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("d", false, false), d);
    EXPECT_EQ(began(), (Log{"d began", "b began", "a began"}));
    d->removeFromParent();
    EXPECT_EQ(began(), (Log{"b began", "a began"}));
    Scene* next = Scene::create();
    Node* e = nodeAt(next, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("e", false, false), e);
    director()->replaceScene(next);
    director()->stepFrame();
    EXPECT_EQ(began(), (Log{"e began"}));
}

// Nodes with and without listeners under the scene: back (z 1), holder (z 3, no listener) with inHolder,
// front (z 3, after holder), bare (z 2, no listener). Touched front to back: front, inHolder, back.
struct ListenerGraph {
    Node* back;
    Node* holder;
    Node* inHolder;
    Node* front;
    Node* bare;
};

// One row of the table: `change` gets the graph and a function that makes a detached listening
// node, and `expected` is the log of the next touch. `name` becomes part of the test's name.
struct OrderCase {
    const char* name;
    std::function<void(ListenerGraph&, const std::function<Node*(const std::string&)>&)> change;
    Log expected;
};

class ListenerOrderTest : public TouchDispatchTest, public ::testing::WithParamInterface<OrderCase> {
  protected:
    // A detached node with a listener.
    Node* listening(const std::string& name) {
        Node* node = Node::create();
        dispatcher()->addEventListenerWithSceneGraphPriority(listener(name, false, false), node);
        return node;
    }
    Log began() {
        log.clear();
        dispatcher()->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
        dispatcher()->dispatchTouch(TouchPhase::ENDED, 0, Vec2(1, 1));
        return log;
    }
};

// The order worked out for one touch holds for the next after any change to the graph, whether it moves
// a listener's node or not.
TEST_P(ListenerOrderTest, OrderAfterAChangeToTheGraph) {
    ListenerGraph graph{};
    graph.back = listening("back");
    scene_->addChild(graph.back, 1);
    graph.holder = nodeAt(scene_, 3);
    graph.inHolder = listening("inHolder");
    graph.holder->addChild(graph.inHolder);
    graph.front = listening("front");
    // Same z order as `holder`, so the later addition lies in front.
    scene_->addChild(graph.front, 3);
    graph.bare = nodeAt(scene_, 2);
    // This touch makes the dispatcher work out an order before the graph changes; without it the
    // second touch could not show a stale order.
    ASSERT_EQ(began(), (Log{"front began", "inHolder began", "back began"}));
    // Some changes take these nodes out and put them back, and without a reference held here they
    // could be destroyed in between.
    RefPtr<Node> keepHolder(graph.holder), keepBack(graph.back);
    GetParam().change(graph, [this](const std::string& name) { return listening(name); });
    EXPECT_EQ(began(), GetParam().expected);
}

// Rows that only add or remove nodes without listeners expect the starting order again.
// `AncestorZOrderChanged` puts `holder` at 0, below `back` at 1, so inHolder goes last although
// its own z order is untouched.
const OrderCase ORDER_CASES[] = {
    {"BareNodeAddedInFront",
     [](ListenerGraph& g, auto&) { g.back->getParent()->addChild(Node::create(), 9); },
     {"front began", "inHolder began", "back began"}},
    {"BareNodeAddedBehind",
     [](ListenerGraph& g, auto&) { g.back->getParent()->addChild(Node::create(), -1); },
     {"front began", "inHolder began", "back began"}},
    {"BareNodeAddedBesideAListener",
     [](ListenerGraph& g, auto&) { g.holder->addChild(Node::create(), -2); },
     {"front began", "inHolder began", "back began"}},
    {"BareNodeRemoved",
     [](ListenerGraph& g, auto&) { g.bare->removeFromParent(); },
     {"front began", "inHolder began", "back began"}},
    {"SubtreeWithAListenerAdded",
     [](ListenerGraph& g, auto& listening) {
         Node* top = Node::create();
         top->addChild(listening("added"));
         g.back->getParent()->addChild(top, 5);
     },
     {"added began", "front began", "inHolder began", "back began"}},
    {"ListeningNodeAddedBehindAll",
     [](ListenerGraph& g, auto& listening) { g.back->getParent()->addChild(listening("added"), 0); },
     {"front began", "inHolder began", "back began", "added began"}},
    {"SubtreeWithAListenerRemoved",
     [](ListenerGraph& g, auto&) { g.holder->removeFromParent(); },
     {"front began", "back began"}},
    {"SubtreeWithAListenerMovedUnderTheFront",
     [](ListenerGraph& g, auto&) {
         g.holder->removeFromParentAndCleanup(false);
         // `front` is now the parent, and a child with z 1 lies over it, so inHolder is asked
         // first.
         g.front->addChild(g.holder, 1);
     },
     {"inHolder began", "front began", "back began"}},
    {"SubtreeAddedAgainAtItsZOrder",
     [](ListenerGraph& g, auto&) {
         // The parent has to be read before the removal, after which the node has none.
         Node* scene = g.holder->getParent();
         g.holder->removeFromParentAndCleanup(false);
         // The z order is 3 as before, but `holder` now counts as added after `front`, and the tie
         // goes to the later one. An order judged by z values alone would miss this.
         scene->addChild(g.holder, 3);
     },
     {"inHolder began", "front began", "back began"}},
    {"ListeningNodeAddedAgainAtItsZOrder",
     [](ListenerGraph& g, auto&) {
         Node* scene = g.back->getParent();
         g.back->removeFromParentAndCleanup(false);
         scene->addChild(g.back, 1);
     },
     {"front began", "inHolder began", "back began"}},
    {"AncestorZOrderChanged",
     [](ListenerGraph& g, auto&) { g.holder->setLocalZOrder(0); },
     {"front began", "back began", "inHolder began"}},
    {"ListeningNodeZOrderChanged",
     [](ListenerGraph& g, auto&) { g.back->setLocalZOrder(4); },
     {"back began", "front began", "inHolder began"}},
    {"ListeningNodeBelowItsParent",
     [](ListenerGraph& g, auto&) { g.inHolder->setLocalZOrder(-1); },
     {"front began", "inHolder began", "back began"}},
};

// GoogleTest wants these names unique and made of letters, digits and underscores, so a new row
// needs a `name` of that form.
INSTANTIATE_TEST_SUITE_P(Changes, ListenerOrderTest, ::testing::ValuesIn(ORDER_CASES),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST_F(TouchDispatchTest, OnlyClaimersFollowATouchAndNonSwallowersShareIt) {
    // Swallowing counts only together with a claim: this listener is in front and would swallow,
    // but it declines, so the touch goes on and it hears no more of it.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("declines", false, true),
                                                         nodeAt(scene_, 3));
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("shares", true, false), nodeAt(scene_, 2));
    dispatcher()->addEventListenerWithFixedPriority(listener("screen", true, false), 10);
    tap();
    EXPECT_EQ(log, (Log{"declines began", "shares began", "screen began", "shares moved", "screen moved",
                        "shares ended", "screen ended"}));
}

TEST_F(TouchDispatchTest, HiddenPausedAndDetachedNodesHearNothing) {
    Node* hiddenParent = nodeAt(scene_, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("hidden", true, false),
                                                         nodeAt(hiddenParent, 0));
    hiddenParent->setVisible(false);
    Node* paused = nodeAt(scene_, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("paused", true, false), paused);
    paused->pause();
    RefPtr<Node> detached = Node::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("detached", true, false), detached.get());
    // The fourth way to go unheard, after a hidden parent, a paused node and a node outside the
    // scene. All four listeners would claim the touch, so an empty log shows that none was asked.
    auto* disabled = listener("disabled", true, false);
    disabled->setEnabled(false);
    dispatcher()->addEventListenerWithFixedPriority(disabled, 1);
    tap();
    EXPECT_TRUE(log.empty());
    // Both nodes are heard again without being registered anew. They share z 0 and `paused` was
    // added after `hiddenParent`, so it comes first.
    paused->resume();
    hiddenParent->setVisible(true);
    dispatcher()->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
    EXPECT_EQ(log, (Log{"paused began", "hidden began"}));
}

TEST_F(TouchDispatchTest, TouchesKeepTheirIdsAndLocations) {
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) { return t->getID() == 3; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getDelta());
    };
    dispatcher()->addEventListenerWithFixedPriority(l, 10);
    dispatcher()->dispatchTouch(TouchPhase::BEGAN, 1, Vec2(0, 0));
    dispatcher()->dispatchTouch(TouchPhase::BEGAN, 3, Vec2(5, 5));
    dispatcher()->dispatchTouch(TouchPhase::MOVED, 1, Vec2(50, 50));
    dispatcher()->dispatchTouch(TouchPhase::MOVED, 3, Vec2(6, 7));
    // Previous location and delta are measured from the last move, the start from the first
    // contact: going from (6,7) to (9,9) gives a delta of (3,2) while the start stays (5,5).
    dispatcher()->dispatchTouch(TouchPhase::MOVED, 3, Vec2(9, 9));
    dispatcher()->dispatchTouch(TouchPhase::MOVED, 9, Vec2(9, 9));  // never went down
    EXPECT_EQ(seen, (std::vector<Vec2>{{6, 7}, {5, 5}, {5, 5}, {1, 2}, {9, 9}, {6, 7}, {5, 5}, {3, 2}}));
    // Fingers 1 and 3 are down. The unclaimed finger counts too, while the move for 9 did not add
    // one.
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 2u);
    dispatcher()->cancelAllTouches();
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, RemovingNodesAndListenersInsideAHandlerIsSafe) {
    // Under AddressSanitizer a use after free here fails the test.
    Node* button = nodeAt(scene_, 1);
    auto* removesItself = listener("button", true, false);
    // The handler takes out the node its own listener hangs on. Though it claims and would
    // swallow, the touch still goes on to `screen`, and the button hears neither moved nor ended.
    removesItself->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("button began");
        button->removeFromParent();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(removesItself, button);
    auto* screen = listener("screen", true, false);
    // Held here because a frame passes before the dispatcher gets it, and that frame empties the
    // pool.
    RefPtr<EventListenerTouchOneByOne> late = listener("late", true, false);
    screen->onTouchEnded = [&](Touch*, Event*) {
        log.push_back("screen ended");
        // The listener unregisters itself while it is being called and registers another. The new
        // one must not hear the touch that is just ending, so it is absent from the first log.
        dispatcher()->removeEventListener(screen);
        dispatcher()->addEventListenerWithFixedPriority(late.get(), 30);
    };
    dispatcher()->addEventListenerWithFixedPriority(screen, 10);
    director()->stepFrame();  // the pool no longer holds the node
    tap();
    EXPECT_EQ(log, (Log{"button began", "screen began", "screen moved", "screen ended"}));
    director()->stepFrame();
    log.clear();
    tap();
    EXPECT_EQ(log, (Log{"late began", "late moved", "late ended"}));
}

TEST_F(TouchDispatchTest, KeysAndReadingsReachTheirListeners) {
    std::vector<std::string> keys;
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](KeyCode key, Event*) {
        keys.push_back(key == KeyCode::KEY_BACK ? "back" : "?");
    };
    // Scene graph listeners get keys before fixed priority 10 too, and stopping the event here
    // keeps `second` from hearing the release.
    keyboard->onKeyReleased = [&](KeyCode, Event* event) {
        keys.push_back("released");
        event->stopPropagation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard, nodeAt(scene_, 0));
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [&](KeyCode, Event*) { keys.push_back("second"); };
    dispatcher()->addEventListenerWithFixedPriority(second, 10);
    // Escape goes in and the listener sees KEY_BACK, so a handler needs to know just one back key.
    dispatcher()->dispatchKey(KeyCode::KEY_ESCAPE, true);
    dispatcher()->dispatchKey(KeyCode::KEY_BACK, false);
    EXPECT_EQ(keys, (std::vector<std::string>{"back", "released"}));

    std::vector<double> readings;
    dispatcher()->addEventListenerWithFixedPriority(
        EventListenerAcceleration::create([&](Acceleration* a, Event*) { readings.push_back(a->x); }), 10);
    Acceleration tilt;
    tilt.x = 0.4;
    dispatcher()->dispatchAcceleration(tilt);
    EXPECT_TRUE(readings.empty());
    Device::setAccelerometerEnabled(true);
    dispatcher()->dispatchAcceleration(tilt);
    EXPECT_EQ(readings, (std::vector<double>{0.4}));
}

TEST_F(TouchDispatchTest, HandledTouchesAreTraced) {
    std::string path = dir().file("trace.jsonl");
    ASSERT_TRUE(Trace::getInstance()->open(path));
    director()->stepFrames(2);
    // The test adds no listener, so the traced lines do not depend on one. Fractions are kept, and
    // whole values are written without a decimal point.
    dispatcher()->dispatchTouch(TouchPhase::BEGAN, 4, Vec2(10.5f, 20));
    dispatcher()->dispatchTouch(TouchPhase::ENDED, 4, Vec2(11, 21));
    Trace::getInstance()->close();
    std::string text;
    ASSERT_TRUE(FileUtils::getInstance()->getContents(path, &text));
    EXPECT_EQ(text,
              "{\"frame\":1,\"event\":\"touch\",\"phase\":\"began\",\"id\":4,\"x\":10.5,\"y\":20}\n"
              "{\"frame\":1,\"event\":\"touch\",\"phase\":\"ended\",\"id\":4,\"x\":11,\"y\":21}\n");
}

}  // namespace
