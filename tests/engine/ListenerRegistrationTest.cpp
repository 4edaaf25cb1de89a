#include <functional>
#include <utility>

#include "EngineFixture.h"

namespace {

using namespace engine;

// An owner whose listener counts its taps on the owner itself, as screens do.
class Owner : public Node {
  public:
    static Owner* create() { return makeAutoreleased<Owner>(); }
    // The listener, registered at fixed priority 10.
    EventListenerTouchOneByOne* listen() {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++taps;
            return true;
        };
        touches = Director::getInstance()->getEventDispatcher()->listenWithFixedPriority(listener, 10);
        return listener;
    }
    ListenerRegistration<EventListenerTouchOneByOne> touches;
    int taps = 0;
};

class ListenerRegistrationTest : public enginetest::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runScene();
    }
    static void tap() {
        EventDispatcher* dispatcher = director()->getEventDispatcher();
        dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(10, 10));
        dispatcher->dispatchTouch(TouchPhase::ENDED, 0, Vec2(10, 10));
    }
};

// The listener stays registered exactly as long as its registration, wherever that registration lives; an
// owner that dies takes its listener off, so no touch calls into it afterwards (under AddressSanitizer a
// call into the freed owner fails the test).
TEST_F(ListenerRegistrationTest, ListenerGoesWithItsRegistration) {
    struct Case {
        const char* what;
        // Ends the registration's life in its own way, keeping the owner alive when it may.
        std::function<void(RefPtr<Owner>&)> end;
    };
    const Case cases[] = {
        {"the owner dies", [](RefPtr<Owner>& owner) { owner.reset(); }},
        {"the owner resets it", [](RefPtr<Owner>& owner) { owner->touches.reset(); }},
        {"moved to a holder that goes",
         [](RefPtr<Owner>& owner) {
             ListenerRegistration<EventListenerTouchOneByOne> holder = std::move(owner->touches);
             EXPECT_FALSE(owner->touches);
             EXPECT_TRUE(holder->isRegistered());
         }},
        {"another registration takes its place",
         [](RefPtr<Owner>& owner) { owner->touches = ListenerRegistration<EventListenerTouchOneByOne>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Owner> owner = Owner::create();
        RefPtr<EventListenerTouchOneByOne> listener = owner->listen();
        director()->stepFrame();  // only the test holds the owner now
        tap();
        ASSERT_EQ(owner->taps, 1);
        ASSERT_TRUE(listener->isRegistered());
        c.end(owner);
        EXPECT_FALSE(listener->isRegistered());
        tap();
        if (owner) {
            EXPECT_EQ(owner->taps, 1);
        }
    }
}

// A listener that is registered already gets no second registration, and the refused one takes nothing off.
TEST_F(ListenerRegistrationTest, RefusedRegistrationIsEmptyAndRemovesNothing) {
    RefPtr<Owner> owner = Owner::create();
    RefPtr<EventListenerTouchOneByOne> listener = owner->listen();
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    {
        ListenerRegistration<EventListenerTouchOneByOne> again =
            dispatcher->listenWithFixedPriority(listener.get(), 5);
        EXPECT_FALSE(again);
        auto zero = dispatcher->listenWithFixedPriority(EventListenerTouchOneByOne::create(), 0);
        EXPECT_FALSE(zero);
    }
    EXPECT_TRUE(listener->isRegistered());
    EXPECT_EQ(listener->getFixedPriority(), 10);
    tap();
    EXPECT_EQ(owner->taps, 1);
}

}  // namespace
