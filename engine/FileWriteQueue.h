#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/BackgroundJob.h"

namespace engine {

// One file to write whole (writeFileAtomically); when the file cannot be created because `remakeDirectory`
// (if given) is gone, that directory is made again and the write tried once more.
struct FileWrite {
    std::string path;
    std::string bytes;
    std::string remakeDirectory;
};
WriteResult writeRemakingDirectory(const FileWrite& write);

// Writes files on a worker thread, so that a frame that saves does not wait for the disk. The writes run
// one at a time in the order asked; a newer write of a path replaces one of it that has not started yet, so
// the latest bytes always win and an older file never lands over a newer one. Each write's result comes
// back on the main thread, in the order the writes were asked for, from poll() (once a frame) or flush();
// a replaced write is told so, with the result of the one that replaced it. When not asynchronous (the
// default, and always where the build has no threads) write() writes at once and calls back before it
// returns.
class FileWriteQueue {
  public:
    using Done = std::function<void(WriteResult result, bool replaced)>;
    using Writer = std::function<WriteResult(const FileWrite&)>;

    static FileWriteQueue* getInstance();
    explicit FileWriteQueue(Writer writer = writeRemakingDirectory);
    // Waits for the writes under way; results not polled yet are dropped.
    ~FileWriteQueue();
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    // Turning it off flushes first.
    void setAsynchronous(bool asynchronous);
    bool isAsynchronous() const { return asynchronous_; }
    // What does the writing (tests hold writes with their own); only while nothing is pending.
    void setWriter(Writer writer) { writer_ = std::move(writer); }

    // Main thread only, as are poll() and flush(); `done` may be empty.
    void write(FileWrite write, Done done);
    // Hands back the results that are in, in the order asked, up to the first one still pending.
    void poll();
    // Waits until every write asked for is done and hands back every result.
    void flush();
    // The bytes of the newest write of `path` not yet done: what reading the file back should give.
    bool pendingBytes(const std::string& path, std::string* bytes) const;

  private:
    struct Outcome {
        bool done = false;
        WriteResult result = WriteResult::CannotCreate;
        // The ticket whose bytes are written: the others of this outcome were replaced.
        unsigned long latestTicket = 0;
    };
    struct Queued {
        FileWrite write;
        std::shared_ptr<Outcome> outcome;
    };
    struct Ticket {
        std::shared_ptr<Outcome> outcome;
        Done done;
        unsigned long number = 0;
    };
    void enqueue(FileWrite write, Ticket* ticket);
    void startDraining();
    void drain();

    Writer writer_;
    bool asynchronous_ = false;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Queued> queued_;
    const Queued* writing_ = nullptr;
    bool draining_ = false;

    // Main thread only.
    std::deque<Ticket> tickets_;
    unsigned long ticketsAsked_ = 0;
    std::unique_ptr<BackgroundJob> job_;
};

}  // namespace engine
