/*
 * Empties SDL's event queue in each pump, turning events into touches, keys, typed text or stored
 * state, then sends at most one acceleration. Arrow keys and sensor events are only stored;
 * sendTilt reads them once the queue is empty, so it works from the newest state. Going to the
 * background and back is noticed both through the queue and through an event watch, and both end
 * in setBackground, which ignores a report of the state it is already in.
 */
#include "engine/WindowInput.h"

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/MainThread.h"
#include "engine/TextEntry.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
constexpr double kArrowTilt = 0.4;

EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

TouchPhase mousePhase(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN) return TouchPhase::BEGAN;
    return type == SDL_MOUSEBUTTONUP ? TouchPhase::ENDED : TouchPhase::MOVED;
}

TouchPhase fingerPhase(Uint32 type) {
    if (type == SDL_FINGERDOWN) return TouchPhase::BEGAN;
    return type == SDL_FINGERUP ? TouchPhase::ENDED : TouchPhase::MOVED;
}
}  // namespace

WindowInput::WindowInput(Application* application) : application_(application) {
    // SDL calls the watch as events are added, without waiting for pump. It comes before the
    // sensor setup, which can return early, so hiding is noticed without a sensor too.
    SDL_AddEventWatch(watchVisibility, this);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor_ = SDL_SensorOpen(i);
            break;
        }
    }
}

WindowInput::~WindowInput() {
    // SDL holds a bare pointer to this object, so the watch must go before the object does.
    SDL_DelEventWatch(watchVisibility, this);
    if (sensor_) SDL_SensorClose(sensor_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void WindowInput::pump(GLView* view, double dt) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, view);
    // Of several sensor events in one queue only the last counts here.
    sendTilt(dt);
}

void WindowInput::handle(const SDL_Event& event, GLView* view) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event, view);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handleFinger(event.tfinger, view);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key the open field takes stops here, so Backspace erases a character without also
            // being the back key.
            if (!typeKey(event.key)) handleKey(event.key, view);
            break;
        case SDL_TEXTINPUT:
            TextEntry::type(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window, view);
            break;
        case SDL_SENSORUPDATE:
            handleSensor(event.sensor);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The renderer's textures are gone; they are made again on their next draw.
            Texture2D::forgetRenderer(view->getRenderer());
            break;
        default:
            break;
    }
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& finger, GLView* view) {
    Size frame = view->getFrameSize();
    // SDL gives fingers as fractions from 0 to 1: 0.5 across a frame 540 pixels wide is pixel 270,
    // which then becomes a design position.
    Vec2 location = view->pixelsToDesign(finger.x * frame.width, finger.y * frame.height);
    dispatcher()->dispatchTouch(fingerPhase(finger.type), int(finger.fingerId), location);
}

// A phone lying face up reads about +9.8 on z, stored as -1, the value sendTilt uses for z when
// there is no sensor reading.
void WindowInput::handleSensor(const SDL_SensorEvent& sensor) {
    // m/s^2 along the device axes; a reading in g points the other way.
    sensorX_ = -sensor.data[0] / SDL_STANDARD_GRAVITY;
    sensorY_ = -sensor.data[1] / SDL_STANDARD_GRAVITY;
    sensorZ_ = -sensor.data[2] / SDL_STANDARD_GRAVITY;
    sensorReading_ = true;
}

void WindowInput::handleMouse(const SDL_Event& event, GLView* view) {
    // Touch screens also send mouse events; their fingers arrive on their own.
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    const bool motion = event.type == SDL_MOUSEMOTION;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    // Without a press there is no touch to move; this also drops motion after setBackground has
    // ended a drag.
    if (motion && !mouseDown_) return;
    mouseDown_ = event.type != SDL_MOUSEBUTTONUP;
    // With a logical size set, SDL reports the mouse in frame pixels.
    int x = motion ? event.motion.x : event.button.x;
    int y = motion ? event.motion.y : event.button.y;
    dispatcher()->dispatchTouch(mousePhase(event.type), 0, view->pixelsToDesign(float(x), float(y)));
}

// While a field is open, the keys that edit it are its own.
bool WindowInput::typeKey(const SDL_KeyboardEvent& key) {
    if (!TextEntry::isOpen()) return false;
    const bool released = key.type == SDL_KEYUP;
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            // Repeats are let through, so holding the key keeps erasing.
            if (!released) TextEntry::erase();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (released) TextEntry::finish(true);
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Acting on the release keeps the field open until the key is done: were it closed on
            // the press, the release would find no open field and go on to handleKey as a back
            // key.
            if (released) TextEntry::finish(false);
            return true;
        default:
            return false;
    }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& key, GLView* view) {
    bool pressed = key.type == SDL_KEYDOWN;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            // Holding the key makes SDL repeat the press; the back key still goes down once and up
            // once.
            if (!key.repeat) dispatcher()->dispatchKey(KeyCode::KEY_BACK, pressed);
            break;
        case SDLK_F11:
            if (pressed && !key.repeat) view->toggleFullscreen();
            break;
        case SDLK_LEFT:
            left_ = pressed;
            break;
        case SDLK_RIGHT:
            right_ = pressed;
            break;
        case SDLK_UP:
            up_ = pressed;
            break;
        case SDLK_DOWN:
            down_ = pressed;
            break;
        default:
            break;
    }
}

// A browser's hidden tab gets no more frames to pump its events in, so hiding and showing are acted on as
// SDL hears of them (always on the main thread: X11's pump, the browser's event handlers).
int SDLCALL WindowInput::watchVisibility(void* input, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT || !isMainThread()) return 0;
    const Uint8 change = event->window.event;
    if (change == SDL_WINDOWEVENT_HIDDEN || change == SDL_WINDOWEVENT_SHOWN) {
        static_cast<WindowInput*>(input)->setBackground(change == SDL_WINDOWEVENT_HIDDEN);
    }
    return 0;
}

void WindowInput::handleWindow(const SDL_WindowEvent& window, GLView*) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setBackground(false);
            break;
        default:
            break;
    }
}

void WindowInput::setBackground(bool background) {
    // Minimising can bring both a focus loss and a minimise event; the second stops here, so the
    // application hears of the change once.
    if (background == background_) return;
    background_ = background;
    if (background) {
        // Releases may go to another window while this one is in the background, so touches, mouse
        // and arrows are let go here; an arrow left set would keep tilting after the return.
        dispatcher()->cancelAllTouches();
        mouseDown_ = false;
        left_ = right_ = up_ = down_ = false;
        application_->applicationDidEnterBackground();
    } else {
        application_->restartFrameClock();
        application_->applicationWillEnterForeground();
    }
}

void WindowInput::sendTilt(double dt) {
    clock_ += dt;
    sinceReading_ += dt;
    bool arrows = left_ || right_ || up_ || down_;
    // The interval is a float: compare within rounding so that one frame of it is enough.
    if ((!arrows && !sensorReading_) || sinceReading_ + 1e-6 < Device::getAccelerometerInterval()) return;
    // Set to zero, not reduced by the interval, so a long frame yields one reading and no burst
    // after it. With an interval of 0.1 and frames of 0.04, readings come at 0.12, 0.24 and so on.
    sinceReading_ = 0;
    Acceleration reading;
    reading.x = sensorReading_ ? sensorX_ : 0;
    reading.y = sensorReading_ ? sensorY_ : 0;
    reading.z = sensorReading_ ? sensorZ_ : -1;
    // Opposite arrows cancel. Right alone gives (0.4, 0, -1) without a sensor, and 0.5 on x with a
    // sensor at 0.1.
    reading.x += (right_ ? kArrowTilt : 0) - (left_ ? kArrowTilt : 0);
    reading.y += (up_ ? kArrowTilt : 0) - (down_ ? kArrowTilt : 0);
    reading.timestamp = clock_;
    dispatcher()->dispatchAcceleration(reading);
}

}  // namespace engine
