#pragma once

#include <SDL.h>

namespace engine {

class Application;
class GLView;

// Turns SDL window events into the engine's input: the mouse is finger 0, touch fingers keep their ids,
// Escape/Backspace are the back key, held arrow keys tilt the device, a real accelerometer reports in g,
// F11 toggles full screen, typing goes to an open text field (TextEntry), focus loss, minimising or hiding (a
// browser's hidden tab) sends the application to the background.
class WindowInput {
  public:
    explicit WindowInput(Application* application);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    // Handles every pending event; then makes an accelerometer reading when one is due.
    void pump(GLView* view, double dt);
    bool quitRequested() const { return quit_; }

  private:
    void handle(const SDL_Event& event, GLView* view);
    void handleMouse(const SDL_Event& event, GLView* view);
    void handleFinger(const SDL_TouchFingerEvent& finger, GLView* view);
    void handleSensor(const SDL_SensorEvent& sensor);
    bool typeKey(const SDL_KeyboardEvent& key);
    void handleKey(const SDL_KeyboardEvent& key, GLView* view);
    void handleWindow(const SDL_WindowEvent& window, GLView* view);
    static int SDLCALL watchVisibility(void* input, SDL_Event* event);
    void setBackground(bool background);
    void sendTilt(double dt);

    Application* application_;
    SDL_Sensor* sensor_ = nullptr;
    bool quit_ = false;
    bool mouseDown_ = false;
    bool background_ = false;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    double sinceReading_ = 0;
    double clock_ = 0;
    bool sensorReading_ = false;
    double sensorX_ = 0, sensorY_ = 0, sensorZ_ = 0;
};

}  // namespace engine
