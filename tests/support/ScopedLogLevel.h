#pragma once

#include "engine/Log.h"

// Sets the log threshold for a test's lifetime and puts the previous one back.
class ScopedLogLevel {
  public:
    explicit ScopedLogLevel(engine::LogLevel level) : previous_(engine::getLogLevel()) {
        engine::setLogLevel(level);
    }
    ~ScopedLogLevel() { engine::setLogLevel(previous_); }
    ScopedLogLevel(const ScopedLogLevel&) = delete;
    ScopedLogLevel& operator=(const ScopedLogLevel&) = delete;

  private:
    engine::LogLevel previous_;
};
