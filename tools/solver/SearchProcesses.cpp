#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <new>
#include <queue>
#include <unordered_set>

#include "scene/mainSceneLayer.h"
#include "tools/solver/Search.h"
#include "tools/solver/Verify.h"

namespace solver {

namespace {

// Shared by every process of the search.
struct Shared {
    std::atomic<int> found;
    std::atomic<long> passFrame;
    std::atomic<long> tries;
    std::atomic<long> fragile;  // passes that the binary did not repeat at both window heights
};

Shared* shared = nullptr;

struct Tried {
    Move move;
    Outcome outcome;
};

// A state to expand: the moves that lead to it and how the last one went.
struct Record {
    std::vector<Move> path;
    Outcome outcome;
    int stall = 0;
    int rank = 0;  // among the moves tried from the same state, best first
};

constexpr size_t BATCH = 4;
// Each step down the ranking of one state's moves costs as much as this in priority.
constexpr double SIBLING_STEP = 30.0;

double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

// Forks a child that reports through a pipe: in the child *fd is the pipe's writing end, in the parent
// its reading end. -1 when no child could be made.
pid_t forkReporting(int* fd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(pid == 0 ? fds[0] : fds[1]);
    *fd = pid == 0 ? fds[1] : fds[0];
    return pid;
}

bool readAll(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, bytes, size);
        if (n <= 0) return false;
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

void writeAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, bytes, size);
        if (n <= 0) return;
        bytes += n;
        size -= size_t(n);
    }
}

std::vector<Tried> readReport(int fd) {
    int count = 0;
    std::vector<Tried> out;
    if (!readAll(fd, &count, sizeof count) || count < 0) return out;
    out.resize(size_t(count));
    if (!readAll(fd, out.data(), out.size() * sizeof(Tried))) out.clear();
    return out;
}

bool progressed(const Outcome& now, const Outcome& before) {
    return now.rewards > before.rewards || now.hintCredit > before.hintCredit ||
           now.pointsReached > before.pointsReached;
}

// The states found so far and the queue of those still to expand, best first.
class Frontier {
  public:
    Frontier(int pointsReached, long frame) : records_(1) {
        records_[0].outcome.pointsReached = pointsReached;
        records_[0].outcome.frame = frame;
        open_.emplace(0.0, 0);
    }

    bool hasOpen() const { return !open_.empty(); }
    size_t openCount() const { return open_.size(); }
    const Record& record(size_t r) const { return records_[r]; }

    size_t takeBest() {
        size_t r = open_.top().second;
        open_.pop();
        return r;
    }

    // Keeps the moves tried from a record that lead somewhere new and within the search's limits; they
    // wait until the batch is done. Sorts tried best first.
    void discover(size_t parent, std::vector<Tried>* tried, const SearchSettings& settings) {
        std::stable_sort(tried->begin(), tried->end(), [](const Tried& a, const Tried& b) {
            return priorityOf(a.outcome, 0) > priorityOf(b.outcome, 0);
        });
        const Record& from = records_[parent];
        int rank = 0;
        for (const Tried& t : *tried) {
            if (t.outcome.failed || !seen_.insert(t.outcome.signature).second) continue;
            Record child;
            child.path = from.path;
            child.path.push_back(t.move);
            child.outcome = t.outcome;
            child.rank = rank++;
            child.stall = progressed(t.outcome, from.outcome) ? 0 : from.stall + 1;
            if (child.stall > settings.maxStall || int(child.path.size()) > settings.maxDepth ||
                t.outcome.frame > settings.lastFrame) {
                continue;
            }
            discovered_.push_back(std::move(child));
        }
    }

    // Queues what the last batch discovered; false when nothing is left to expand.
    bool admitDiscovered() {
        if (discovered_.empty() && open_.empty()) return false;
        for (Record& child : discovered_) {
            open_.emplace(priorityOf(child.outcome, int(child.path.size())) - SIBLING_STEP * child.rank,
                          records_.size());
            records_.push_back(std::move(child));
        }
        discovered_.clear();
        return true;
    }

  private:
    std::vector<Record> records_;
    std::priority_queue<std::pair<double, size_t>> open_;
    std::unordered_set<uint64_t> seen_;
    std::vector<Record> discovered_;
};

void logExpansion(const Record& r, const std::vector<Tried>& tried, size_t open) {
    std::string path;
    for (const Move& m : r.path) path += " | " + shortText(m);
    std::fprintf(stderr, "expanded frame %ld rewards %d credit %d points %d, %zu open:%s\n", r.outcome.frame,
                 r.outcome.rewards, r.outcome.hintCredit, r.outcome.pointsReached, open, path.c_str());
    for (const Tried& t : tried) {
        const Outcome& o = t.outcome;
        std::fprintf(stderr,
                     "    %-26s %s rewards %d+%d credit %d points %d closest %.0f hint %.0f -> %.0f\n",
                     shortText(t.move).c_str(),
                     o.failed       ? "FAILED"
                     : o.failsAhead ? "fails "
                                    : "      ",
                     o.rewards, o.rewardsAhead, o.hintCredit, o.pointsReached, o.closest, o.closestHint,
                     priorityOf(o, int(r.path.size()) + 1));
    }
}

}  // namespace

void Search::shareState() {
    if (shared) return;
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    shared = new (memory) Shared();
}

// With a hint, the first half of the time follows it; the second half searches without it, from a
// later start: the root plays on until the ropes have been still a while and calls this again.
void Search::coordinate(long frame, const SceneProbe& probe) {
    const bool firstCall = searchStarted_ < 0;
    if (firstCall) searchStarted_ = now();
    if (firstCall && !plan_.nextObjects().empty()) {
        if (searchUntil(searchStarted_ + 0.5 * settings_.budgetSeconds, frame, probe)) return;
        if (shared->found.load()) report();
        plan_ = HintPlan();
        wideMoves_ = true;
        phase_ = Phase::Start;
        startFrom_ = frame;
        startCalm_ = 0;
        return;
    }
    if (searchUntil(searchStarted_ + settings_.budgetSeconds, frame, probe)) return;
    report();
}

void Search::report() {
    bool solved = shared->found.load();
    std::fprintf(stderr, "level %d: %s after %.1f s, %ld states expanded, %ld tries, %ld fragile passes\n",
                 settings_.level, solved ? "solved" : "no solution", now() - searchStarted_, expanded_,
                 shared->tries.load(), shared->fragile.load());
    if (solved) {
        std::fprintf(stderr, "level %d: %s passes at frame %ld\n", settings_.level, settings_.outPath.c_str(),
                     shared->passFrame.load());
    }
    std::fflush(stderr);
    _exit(solved ? 0 : 1);
}

bool Search::searchUntil(double deadline, long frame, const SceneProbe& probe) {
    Frontier frontier(int(everTied_.size()), frame);
    // pid -> (the pipe it reports through, the record it expands)
    std::map<pid_t, std::pair<int, size_t>> running;
    // States are expanded in batches of the best few, and what the batch finds joins the queue only once
    // the whole batch is done: a little breadth keeps one line of play from taking all the time.
    const size_t jobs = size_t(std::max(1, settings_.jobs));
    const size_t batch = std::max(jobs, BATCH);
    size_t launched = 0;
    while (!shared->found.load() && now() < deadline) {
        while (running.size() < jobs && launched < batch && frontier.hasOpen()) {
            ++launched;
            const size_t r = frontier.takeBest();
            int fd = -1;
            pid_t pid = forkReporting(&fd);
            if (pid < 0) break;
            if (pid == 0) return beginExpansion(frontier.record(r).path, fd, probe);
            running[pid] = {fd, r};
        }
        if (running.empty()) {
            if (!frontier.admitDiscovered()) break;
            launched = 0;
            continue;
        }
        pid_t pid = waitpid(-1, nullptr, 0);
        auto done = running.find(pid);
        if (done == running.end()) continue;
        const auto [fd, parent] = done->second;
        running.erase(done);
        std::vector<Tried> tried = readReport(fd);
        close(fd);
        ++expanded_;
        frontier.discover(parent, &tried, settings_);
        if (settings_.verbose) logExpansion(frontier.record(parent), tried, frontier.openCount());
    }
    for (auto& entry : running) kill(entry.first, SIGKILL);
    while (wait(nullptr) > 0) {
    }
    return false;
}

bool Search::beginExpansion(const std::vector<Move>& path, int reportFd, const SceneProbe& probe) {
    reportFd_ = reportFd;
    role_ = Role::Expand;
    path_ = path;
    nextMove_ = 0;
    if (path_.empty()) return expandHere(probe);
    startMove(probe);
    return true;
}

bool Search::expandHere(const SceneProbe& probe) {
    std::vector<Move> moves = movesFrom(probe, wideMoves_);
    std::vector<Tried> tried;
    for (const Move& move : moves) {
        if (shared->found.load()) break;
        int fd = -1;
        pid_t pid = forkReporting(&fd);
        if (pid < 0) break;
        if (pid == 0) {
            reportFd_ = fd;
            role_ = Role::Score;
            path_ = {move};
            nextMove_ = 0;
            outcome_ = Outcome{};
            startMove(probe);
            return true;
        }
        Tried t{move, Outcome{}};
        if (!readAll(fd, &t.outcome, sizeof t.outcome)) t.outcome.failed = true;
        close(fd);
        waitpid(pid, nullptr, 0);
        shared->tries.fetch_add(1);
        tried.push_back(t);
    }
    int count = int(tried.size());
    writeAll(reportFd_, &count, sizeof count);
    writeAll(reportFd_, tried.data(), tried.size() * sizeof(Tried));
    _exit(0);
}

void Search::succeed(long frame) {
    const long passFrame = frame - 1;
    std::string temp = settings_.outPath + ".part" + std::to_string(getpid());
    std::ofstream(temp) << "# level " << settings_.level << "\n" << sink_.script(passFrame);
    if (!verifyWithBinary(settings_.level, settings_.levelFile, temp, passFrame)) {
        std::remove(temp.c_str());
        shared->fragile.fetch_add(1);
        outcome_.failed = true;
        finish();
    }
    int expected = 0;
    if (shared->found.compare_exchange_strong(expected, 1)) {
        shared->passFrame.store(passFrame);
        std::rename(temp.c_str(), settings_.outPath.c_str());
    } else {
        std::remove(temp.c_str());
    }
    outcome_.passed = true;
    finish();
}

void Search::finish() {
    if (role_ == Role::Root) report();
    if (role_ == Role::Plan) {
        if (!outcome_.passed) std::ofstream(settings_.outPath) << sink_.script(-1);
        std::fprintf(stderr, "%s\n",
                     outcome_.passed       ? "passed"
                     : outcome_.failed     ? "failed during a move"
                     : outcome_.failsAhead ? "failed after the last move"
                                           : "not passed after the last move");
    }
    if (role_ == Role::Score && reportFd_ >= 0) writeAll(reportFd_, &outcome_, sizeof outcome_);
    _exit(0);
}

}  // namespace solver
