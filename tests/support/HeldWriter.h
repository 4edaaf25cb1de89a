#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/FileWriteQueue.h"

// Holds the first write on the worker until released, so that the writes asked meanwhile wait in the
// queue; records each write as "NAME=BYTES" in the order the worker does them.
class HeldWriter {
  public:
    engine::WriteResult operator()(const engine::FileWrite& write) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            entered_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !holding_; });
            done_.push_back(std::filesystem::path(write.path).filename().string() + "=" + write.bytes);
        }
        return engine::writeRemakingDirectory(write);
    }
    void waitUntilWriting() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        holding_ = false;
        changed_.notify_all();
    }
    std::vector<std::string> done() {
        std::lock_guard<std::mutex> lock(mutex_);
        return done_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = true;
    bool entered_ = false;
    std::vector<std::string> done_;
};

// Lets the writer go when it goes, so that a failed check never leaves a queue waiting for it: declare it
// after the queue (or flush the shared queue while it lives).
class ReleaseAtEnd {
  public:
    explicit ReleaseAtEnd(HeldWriter& writer) : writer_(writer) {}
    ~ReleaseAtEnd() { writer_.release(); }
    ReleaseAtEnd(const ReleaseAtEnd&) = delete;
    ReleaseAtEnd& operator=(const ReleaseAtEnd&) = delete;

  private:
    HeldWriter& writer_;
};
