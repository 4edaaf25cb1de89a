/*
 * Holds the accelerometer switch and reading interval as process-wide state, starting disabled
 * with 60 readings a second.
 */
#include "engine/Device.h"

namespace engine {

namespace {
bool accelerometerEnabled = false;
float accelerometerInterval = 1.0f / 60;
}  // namespace

void Device::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled = enabled;
}

bool Device::isAccelerometerEnabled() {
    return accelerometerEnabled;
}

void Device::setAccelerometerInterval(float seconds) {
    // Zero, negative or NaN intervals are ignored, keeping the previous one.
    if (seconds > 0) accelerometerInterval = seconds;
}

float Device::getAccelerometerInterval() {
    return accelerometerInterval;
}

}  // namespace engine
