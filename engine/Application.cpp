/*
 * Starts the program, runs the frame loop and shuts down again. run() picks a frame size, creates
 * the view, hands it to the Director and then enters one of two loops. The headless loop advances
 * by a fixed interval without a clock or input, while the windowed one measures real time and
 * waits between frames. Both end after the requested number of frames or when the Director is
 * asked to end.
 */
#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/WindowInput.h"

namespace engine {

namespace {
Application* currentApplication = nullptr;
constexpr int kHeadlessWidth = 640;
constexpr int kHeadlessHeight = 960;
// Room for the window's title bar and borders.
constexpr int kWindowDecoration = 64;
}  // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // A later instance may have taken the place of this one, and its entry must stay.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::getInstance() {
    return currentApplication;
}

void Application::chooseFrameSize() {
    // Both sizes must be given; a single one is ignored.
    if (options_.windowWidth > 0 && options_.windowHeight > 0) {
        frameWidth_ = options_.windowWidth;
        frameHeight_ = options_.windowHeight;
        return;
    }
    frameWidth_ = kHeadlessWidth;
    frameHeight_ = kHeadlessHeight;
    SDL_Rect usable;
    // The order matters: a headless run returns before SDL's video part is touched.
    if (options_.headless || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return;
    }
    // The largest 2:3 portrait frame that fits the screen.
    int height = std::max(usable.h - kWindowDecoration, 3);
    int width = std::min(usable.w, height * 2 / 3);
    frameWidth_ = width;
    // Derived from the width, so the ratio also holds when the width was the limit. A usable area
    // of 1920 by 1040 gives height 976, width 650 and a final height of 975.
    frameHeight_ = width * 3 / 2;
}

int Application::run(const RunOptions& options) {
    options_ = options;
    chooseFrameSize();
    // Comes before the view is created, since context attributes have to be known by then.
    initGLContextAttrs();
    Director* director = Director::getInstance();
    GLView* view = options_.headless ? GLView::createHeadless(frameWidth_, frameHeight_)
                                     : GLView::createWindowed("MainView", frameWidth_, frameHeight_);
    if (!view) {
        log("Application: can not create the view");
        return 1;
    }
    director->setOpenGLView(view);
    int code = 1;
    if (applicationDidFinishLaunching()) code = options_.headless ? runHeadless() : runWindowed();
    // The teardown also runs after a failed launch. The Director is reset while the view is still
    // set, and SDL goes last.
    director->reset();
    director->setOpenGLView(nullptr);
    SDL_Quit();
    return code;
}

int Application::runHeadless() {
    Director* director = Director::getInstance();
    // A negative frame count means no limit; 0 draws nothing.
    for (long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        director->drawScene(director->getAnimationInterval());
        if (director->isEndRequested()) break;
    }
    return 0;
}

int Application::runWindowed() {
    Director* director = Director::getInstance();
    WindowInput input(this);
    double frameTime = director->getAnimationInterval();
    // The lambda refers to local variables, so it sees each new frameTime but must be taken out
    // before this function returns.
    director->setInputPump([&] {
        input.pump(director->getOpenGLView(), frameTime);
        if (input.quitRequested()) director->end();
    });
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    for (long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        director->drawScene(frameTime);
        if (director->isEndRequested()) break;
        double interval = director->getAnimationInterval();
        double spent = double(SDL_GetPerformanceCounter() - last) / double(frequency);
        // Sleeps for the rest of the interval in whole milliseconds: with 16.7 wanted and 10 spent
        // it waits 6. The real length is measured afterwards, so the lost fraction does not
        // distort frameTime.
        if (spent < interval) SDL_Delay(Uint32((interval - spent) * 1000));
        Uint64 now = SDL_GetPerformanceCounter();
        // A stall (window dragged, debugger) must not make the world jump.
        frameTime = std::min(double(now - last) / double(frequency), 0.25);
        last = now;
    }
    director->setInputPump(nullptr);
    return 0;
}

}  // namespace engine
