/*
 * Declares a builder for the members of an event and the process-wide writer that turns them into
 * lines of a file.
 */
#pragma once

#include <cstdio>
#include <string>

namespace engine {

// The members of one trace event, written as JSON.
class TraceFields {
  public:
    TraceFields& add(const char* key, long value);
    // Without this overload an int argument would be ambiguous between long, double and bool.
    TraceFields& add(const char* key, int value) { return add(key, static_cast<long>(value)); }
    TraceFields& add(const char* key, double value);
    TraceFields& add(const char* key, bool value);
    TraceFields& add(const char* key, const std::string& value);
    // Without this overload a string literal would pick the bool version, since pointer to bool is
    // a standard conversion and ranks above building a std::string.
    TraceFields& add(const char* key, const char* value) { return add(key, std::string(value)); }
    const std::string& json() const { return json_; }

  private:
    void key(const char* name);
    std::string json_;
};

// Game events as JSON lines ({"frame":N,"event":"...",...}), written when they happen.
class Trace {
  public:
    static Trace* getInstance();
    bool open(const std::string& path);
    void close();
    bool enabled() const { return file_ != nullptr; }
    void setFrame(long frame) { frame_ = frame; }
    long frame() const { return frame_; }
    void write(const char* event, const TraceFields& fields = TraceFields());

    static std::string quote(const std::string& text);

  private:
    FILE* file_ = nullptr;
    long frame_ = 0;
};

}  // namespace engine
