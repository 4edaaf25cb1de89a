#pragma once

namespace engine {

// Device switches. Readings reach acceleration listeners only while the accelerometer is enabled.
class Device {
  public:
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // Seconds between readings the window makes from held arrow keys.
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();
};

}  // namespace engine
