/*
 * Writes game events to a trace file, one JSON object per line. Callers chain add() calls on a
 * TraceFields, and write() places the collected text after the current frame number and the event
 * name. While no file is open, write() drops the event.
 */
#include "engine/Trace.h"

#include <cmath>

namespace engine {

void TraceFields::key(const char* name) {
    // The comma comes first because write() has already put the frame and event members in front.
    json_ += ",";
    json_ += Trace::quote(name);
    json_ += ":";
}

TraceFields& TraceFields::add(const char* name, long value) {
    key(name);
    json_ += std::to_string(value);
    return *this;
}

TraceFields& TraceFields::add(const char* name, double value) {
    key(name);
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        json_ += "null";
        return *this;
    }
    char text[32];
    // Keeps six significant digits: 1234567.0 is written as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    json_ += text;
    return *this;
}

TraceFields& TraceFields::add(const char* name, bool value) {
    key(name);
    json_ += value ? "true" : "false";
    return *this;
}

TraceFields& TraceFields::add(const char* name, const std::string& value) {
    key(name);
    json_ += Trace::quote(value);
    return *this;
}

Trace* Trace::getInstance() {
    static Trace instance;
    return &instance;
}

bool Trace::open(const std::string& path) {
    // Without this, a second open() would leak the earlier file handle.
    close();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Trace::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void Trace::write(const char* event, const TraceFields& fields) {
    if (!file_) return;
    std::fprintf(file_, "{\"frame\":%ld,\"event\":%s%s}\n", frame_, quote(event).c_str(),
                 fields.json().c_str());
    // Flushed per event, so the lines written so far survive a crash.
    std::fflush(file_);
}

std::string Trace::quote(const std::string& text) {
    std::string out = "\"";
    // The unsigned type matters: where char is signed, a UTF-8 byte such as 0xC3 would be negative
    // and fall into the control character branch below.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace engine
