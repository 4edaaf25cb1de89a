/*
 * Takes whole-file writes on the main thread and carries them out on a background job, handing
 * results back in order. write() puts the bytes in queued_ and a ticket in tickets_; drain()
 * writes the entries and fills the Outcome each shares with its tickets; poll() then runs the
 * callbacks. mutex_ guards the queue and outcomes, but is released during disk work and callbacks.
 */
#include "engine/FileWriteQueue.h"

#include "engine/FileUtils.h"

namespace engine {

WriteResult writeRemakingDirectory(const FileWrite& write) {
    WriteResult result = writeFileAtomically(write.path, write.bytes);
    if (result != WriteResult::CannotCreate || write.remakeDirectory.empty()) return result;
    const FileUtils* files = FileUtils::getInstance();
    // If the directory is there, its absence was not the cause, so the first result stands.
    if (files->isDirectoryExist(write.remakeDirectory) || !files->createDirectory(write.remakeDirectory)) {
        return result;
    }
    return writeFileAtomically(write.path, write.bytes);
}

FileWriteQueue* FileWriteQueue::getInstance() {
    static FileWriteQueue instance;
    return &instance;
}

FileWriteQueue::FileWriteQueue(Writer writer) : writer_(std::move(writer)) {}

FileWriteQueue::~FileWriteQueue() {
    job_.reset();
}

void FileWriteQueue::setAsynchronous(bool asynchronous) {
    // Older queued writes must land first, or they could overwrite a later synchronous one.
    if (!asynchronous) flush();
    asynchronous_ = asynchronous && BackgroundJob::threadsAvailable();
}

void FileWriteQueue::write(FileWrite write, Done done) {
    if (!asynchronous_) {
        WriteResult result = writer_(write);
        if (done) done(result, false);
        return;
    }
    Ticket ticket{nullptr, std::move(done), ++ticketsAsked_};
    // Comes before the push, as it fills in the outcome that poll() dereferences.
    enqueue(std::move(write), &ticket);
    tickets_.push_back(std::move(ticket));
    startDraining();
}

// A replacement keeps the older entry's place and outcome. If tickets 1 and 3 share a path, both
// get ticket 3's result, and ticket 1 is told it was replaced.
void FileWriteQueue::enqueue(FileWrite write, Ticket* ticket) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Queued& queued : queued_) {
        if (queued.write.path != write.path) continue;
        queued.write = std::move(write);
        ticket->outcome = queued.outcome;
        ticket->outcome->latestTicket = ticket->number;
        return;
    }
    ticket->outcome = std::make_shared<Outcome>();
    ticket->outcome->latestTicket = ticket->number;
    queued_.push_back({std::move(write), ticket->outcome});
}

// A worker lives while there is something to write; the next write after that starts another.
void FileWriteQueue::startDraining() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The running worker will see the new entry: it clears draining_ only after finding the
        // queue empty under this same lock.
        if (draining_) return;
        draining_ = true;
    }
    job_.reset();
    job_ = std::make_unique<BackgroundJob>([this] { drain(); });
}

// The worker: touches nothing but the queue and the files it writes.
void FileWriteQueue::drain() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!queued_.empty()) {
        Queued current = std::move(queued_.front());
        queued_.pop_front();
        // Lets pendingBytes() still find bytes that have left the queue; it points at a local, so
        // it is cleared under the lock before `current` goes.
        writing_ = &current;
        lock.unlock();
        WriteResult result = writer_(current.write);
        lock.lock();
        writing_ = nullptr;
        current.outcome->result = result;
        current.outcome->done = true;
    }
    draining_ = false;
    idle_.notify_all();
}

// One result at a time, so that a callback that writes or polls again keeps the order.
void FileWriteQueue::poll() {
    while (!tickets_.empty()) {
        Ticket ticket;
        WriteResult result;
        bool replaced;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!tickets_.front().outcome->done) return;
            ticket = std::move(tickets_.front());
            tickets_.pop_front();
            result = ticket.outcome->result;
            replaced = ticket.number != ticket.outcome->latestTicket;
        }
        // Called without the lock, because the callback may call write(), which takes it.
        if (ticket.done) ticket.done(result, replaced);
    }
}

void FileWriteQueue::flush() {
    // Loops because a callback may ask for further writes.
    while (!tickets_.empty()) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            idle_.wait(lock, [this] { return !draining_; });
        }
        poll();
    }
}

bool FileWriteQueue::pendingBytes(const std::string& path, std::string* bytes) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The queue is searched first: an entry there is newer than the one being written.
    for (const Queued& queued : queued_) {
        if (queued.write.path != path) continue;
        *bytes = queued.write.bytes;
        return true;
    }
    if (!writing_ || writing_->write.path != path) return false;
    *bytes = writing_->write.bytes;
    return true;
}

}  // namespace engine
