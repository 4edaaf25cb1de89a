/*
 * Feeds SDL events to WindowInput and checks what comes out as touches, back keys, tilt, typed
 * text and application calls. The fixture opens a window on SDL's dummy video driver and registers
 * listeners that write short lines to `log`. The helpers queue SDL events and pump then handles
 * them, except for hiding and showing, which act at once. Expected positions follow from the 320 x
 * 480 frame showing 640 x 960 design units: window pixels count double and y is turned upside
 * down.
 */
#include "EngineFixture.h"
#include "engine/TextEntry.h"
#include "engine/WindowInput.h"

namespace {

using namespace engine;

class RecordingApplication : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

class WindowInputTest : public enginetest::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A window that needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        GLView* view = GLView::createWindowed("MainView", 320, 480);
        if (!view) GTEST_SKIP() << "no dummy video driver";
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_WIDTH);
        director()->setOpenGLView(view);
        runScene();
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) { record("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](Touch* t, Event*) { record("cancelled", t); };
        dispatcher()->addEventListenerWithFixedPriority(touches, 10);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode key, Event*) {
            log.push_back(key == KeyCode::KEY_BACK ? "back down" : "?");
        };
        keys->onKeyReleased = [this](KeyCode key, Event*) {
            log.push_back(key == KeyCode::KEY_BACK ? "back up" : "?");
        };
        dispatcher()->addEventListenerWithFixedPriority(keys, 10);
        dispatcher()->addEventListenerWithFixedPriority(
            EventListenerAcceleration::create([this](Acceleration* a, Event*) {
                // to_string writes six decimals; the first four characters keep 0.40, enough for
                // the readings expected here.
                log.push_back("tilt " + std::to_string(a->x).substr(0, 4) + " " +
                              std::to_string(a->y).substr(0, 4));
            }),
            10);
        Device::setAccelerometerEnabled(true);
        // Opening the window may have queued events of its own, and a test should see only those
        // it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Unsetting the variable keeps the dummy driver from carrying over to later tests in the
        // same process.
        unsetenv("SDL_VIDEODRIVER");
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    void record(const char* phase, Touch* t) {
        log.push_back(std::string(phase) + " " + std::to_string(t->getID()) + " " +
                      std::to_string(int(t->getLocation().x)) + "," +
                      std::to_string(int(t->getLocation().y)));
    }
    Uint32 windowId() { return SDL_GetWindowID(director()->getOpenGLView()->getWindow()); }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data share memory in the SDL_Event union, so only the member that fits
        // the type may be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = windowId();
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, unlike
        // the pixels of the mouse.
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = windowId();
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }
    void text(const char* typed) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = windowId();
        // Cut to the event's fixed array, terminator included, so a longer string would arrive
        // shortened.
        SDL_strlcpy(e.text.text, typed, sizeof(e.text.text));
        SDL_PushEvent(&e);
    }
    void press(SDL_Keycode code) {
        key(SDL_KEYDOWN, code);
        key(SDL_KEYUP, code);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId();
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    RecordingApplication application;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(WindowInputTest, MouseIsFingerZeroAndTouchFingersKeepTheirIds) {
    WindowInput input(&application);
    mouse(SDL_MOUSEMOTION, 10, 10);  // no button down: no touch
    // Becomes 50 * 2 = 100 across and (480 - 430) * 2 = 100 up. The finger lifted at (0.25, 0.75)
    // below gives 0.25 * 640 = 160 and (1 - 0.75) * 960 = 240.
    mouse(SDL_MOUSEBUTTONDOWN, 50, 430);
    mouse(SDL_MOUSEMOTION, 60, 420);
    mouse(SDL_MOUSEBUTTONUP, 70, 410);
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.75f);
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    // The 320 x 480 frame shows 640 x 960 design units, origin bottom-left.
    EXPECT_EQ(log, (Log{"began 0 100,100", "moved 0 120,120", "ended 0 140,140", "began 7 320,480",
                        "ended 7 160,240"}));
}

TEST_F(WindowInputTest, BackKeysArrowTiltAndFocus) {
    WindowInput input(&application);
    // Escape and Backspace both arrive as the back key.
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    // Tilt is reported once a pump from the arrows held: both give 0.40 0.40, then Right alone
    // gives 0.40 0.00. The third pump, with none held, logs nothing.
    key(SDL_KEYDOWN, SDLK_RIGHT);
    key(SDL_KEYDOWN, SDLK_UP);
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    key(SDL_KEYUP, SDLK_UP);
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    key(SDL_KEYUP, SDLK_RIGHT);
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    EXPECT_EQ(log, (Log{"back down", "back up", "back down", "tilt 0.40 0.40", "tilt 0.40 0.00"}));
    mouse(SDL_MOUSEBUTTONDOWN, 50, 430);
    // Losing focus and being minimised give one background call between them, so the application
    // is not told twice.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    EXPECT_EQ(application.calls, (Log{"background", "foreground"}));
    // Going to the background cancels the finger that was down.
    EXPECT_EQ(log.back(), "cancelled 0 100,100");
    // Hiding and showing take effect at once, with no pump (a hidden browser tab gets no frames), and the
    // queued events change nothing more.
    application.calls.clear();
    window(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_EQ(application.calls, (Log{"background"}));
    window(SDL_WINDOWEVENT_SHOWN);
    // The pump finds both events still queued and must add no second call of either kind.
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    EXPECT_EQ(application.calls, (Log{"background", "foreground"}));
}

}  // namespace

namespace {

// A window resized to another shape shows the frame letterboxed; mouse and fingers still land on it exactly.
TEST_F(WindowInputTest, LetterboxedWindowMapsMouseAndFingersOntoTheFrame) {
    WindowInput input(&application);
    SDL_SetWindowSize(director()->getOpenGLView()->getWindow(), 640, 480);
    // Handles the resize first, so that the positions below are judged against the new bars.
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    // The 320 x 480 frame sits in the middle of the 640 x 480 window, with 160-pixel bars left and right.
    mouse(SDL_MOUSEBUTTONDOWN, 160 + 40, 240);
    // The lower right corner of the frame: 320 * 2 = 640 across, and y 480 is design 0. The bar is
    // taken off before doubling, for fingers too: the last one is at window x 320, and (320 - 160)
    // * 2 = 320.
    mouse(SDL_MOUSEBUTTONUP, 160 + 320, 480);
    finger(SDL_FINGERDOWN, 3, (160 + 40) / 640.0f, 0.5f);
    finger(SDL_FINGERUP, 3, (160 + 160) / 640.0f, 0.25f);
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    EXPECT_EQ(log, (Log{"began 0 80,480", "ended 0 640,0", "began 3 80,480", "ended 3 320,720"}));
}

}  // namespace

namespace {

// An open field takes the text and the keys that edit it, back keys included, whole presses at a time;
// once it ends, Backspace is the back key again.
TEST_F(WindowInputTest, AnOpenTextFieldTakesTheTypingAndItsKeys) {
    WindowInput input(&application);
    std::string typed;
    std::vector<bool> endings;
    // Return ends the field with true, Escape with false. Both rounds must leave the same text.
    for (SDL_Keycode ending : {SDLK_RETURN, SDLK_ESCAPE}) {
        TextEntry::Field field;
        field.typed = [&](const std::string& t) { typed += t; };
        field.erased = [&] { typed += "<"; };
        field.ended = [&](bool confirmed) { endings.push_back(confirmed); };
        TextEntry::open(field);
        text("ab");
        press(SDLK_BACKSPACE);
        text("\xc3\xa9");
        // The release of the ending key still belongs to the field: for Escape no back event is
        // logged. Only the Backspace after it, pressed once the field has closed, gives a back
        // down and a back up.
        press(ending);
        press(SDLK_BACKSPACE);
        input.pump(director()->getOpenGLView(), 1.0 / 60);
        EXPECT_FALSE(TextEntry::isOpen());
    }
    EXPECT_EQ(typed,
              "ab<\xc3\xa9"
              "ab<\xc3\xa9");
    EXPECT_EQ(endings, (std::vector<bool>{true, false}));
    EXPECT_EQ(log, (Log{"back down", "back up", "back down", "back up"}));
    // With no field open, typed text is dropped.
    text("ignored");
    input.pump(director()->getOpenGLView(), 1.0 / 60);
    EXPECT_EQ(typed,
              "ab<\xc3\xa9"
              "ab<\xc3\xa9");
}

}  // namespace
