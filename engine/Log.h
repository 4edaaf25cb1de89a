#pragma once

#include <functional>
#include <string>

namespace engine {

// Most severe first: a threshold shows its own level and every one above it.
enum class LogLevel { Error, Warning, Info, Debug };

// Where log lines go: the line without its newline. The default writes it to stderr with a newline.
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

// Lines less severe than the threshold are dropped before they are formatted. Default: Info.
void setLogLevel(LogLevel threshold);
LogLevel getLogLevel();
// "error", "warning", "info" or "debug"; false for anything else.
bool parseLogLevel(const std::string& name, LogLevel* level);
// An empty sink restores stderr.
void setLogSink(LogSink sink);

// printf-style lines at each level; log() is an info line.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
