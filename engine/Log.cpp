/*
 * Formats printf-style messages and hands each finished line to a replaceable sink, or to stderr
 * when none is set. The public functions for each level wrap their arguments and pass them to
 * write(), which filters by the atomic threshold first and then picks the sink under a mutex.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::atomic<LogLevel> threshold{LogLevel::Info};
std::mutex sinkMutex;

// Built on first use, so it is ready even for calls made during static initialisation. Callers
// hold sinkMutex.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

void write(LogLevel level, const char* format, va_list args) {
    if (level > threshold.load()) return;
    // The measuring pass uses up the list it is given, so it gets a copy and `args` stays fresh
    // for the second pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? size_t(length) : 0, '\0');
    if (length > 0) std::vsnprintf(&line[0], line.size() + 1, format, args);
    // Copied under the lock but called outside it, so a sink may itself log or call setLogSink()
    // without deadlocking.
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex);
        sink = currentSink();
    }
    if (sink) {
        sink(level, line);
        return;
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void setLogLevel(LogLevel level) {
    threshold.store(level);
}

LogLevel getLogLevel() {
    return threshold.load();
}

// Matching is exact and case-sensitive; on failure `*level` is left untouched.
bool parseLogLevel(const std::string& name, LogLevel* level) {
    static const struct {
        const char* name;
        LogLevel level;
    } names[] = {{"error", LogLevel::Error},
                 {"warning", LogLevel::Warning},
                 {"info", LogLevel::Info},
                 {"debug", LogLevel::Debug}};
    for (const auto& entry : names) {
        if (name == entry.name) {
            *level = entry.level;
            return true;
        }
    }
    return false;
}

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    currentSink() = std::move(sink);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Error, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Warning, format, args);
    va_end(args);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Info, format, args);
    va_end(args);
}

void logDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Debug, format, args);
    va_end(args);
}

}  // namespace engine
