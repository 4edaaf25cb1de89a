/*
 * Searches for a level's solution by forking the running game in its frame hook, so that processes
 * serve as saved states. onFrame carries one candidate move through waiting, acting and settling;
 * then a scoring child looks ahead and sends its Outcome down a pipe, while a descending child
 * becomes the next node in searchNode. A node stays frozen at its frame, scores its candidates in
 * parallel batches and forks the best ones again, one at a time. Results travel up as exit codes
 * and through the shared mapping, which startRounds must create before the first fork.
 */
#include "tools/solver/ForkSearch.h"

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
#include <new>
#include <numeric>

#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"
#include "tools/solver/LevelSession.h"
#include "tools/solver/Verify.h"

namespace solver {

namespace {

// Exit codes of search processes, kept apart from 0 and 1, with which scoring children and the
// root process end.
constexpr int FOUND = 10;
constexpr int NOT_FOUND = 11;
constexpr int OUT_OF_TIME = 12;
constexpr int MAX_ROUNDS = 40;
// After a cut the hero falls until a rope holds it again (and a little longer), comes to rest, or this
// many frames have gone by.
constexpr int CALM_FRAMES = 10;
constexpr float CALM_SPEED = 0.2f;
constexpr int RESTING_FRAMES = 30;
constexpr float RESTING_SPEED = 0.3f;
constexpr int LONGEST_FALL = 360;
constexpr int LONGEST_SWING = 300;
constexpr size_t TABLE_SIZE = 1 << 18;
constexpr size_t TABLE_PROBES = 64;

struct Entry {
    // Zero marks a free slot, so claim() maps a real key of 0 to 1.
    std::atomic<uint64_t> key;
    std::atomic<int> freedom;
};

// Shared by every process of the search.
struct Shared {
    // Goes from 0 to 1 once, by compare-exchange in succeed(); the other processes poll it to stop
    // early.
    std::atomic<int> found;
    std::atomic<long> passFrame;
    std::atomic<long> simulations;
    std::atomic<long> nodes;
    std::atomic<long> fragile;  // passes that the binary did not repeat at both window heights
    double deadline;
    Entry table[TABLE_SIZE];
};

// Null until startRounds maps it. Forked children inherit the pointer and the same physical pages.
Shared* shared = nullptr;

double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

bool outOfTime() {
    return now() > shared->deadline;
}

void clearTable() {
    // Resetting the keys is enough: whoever takes a free slot overwrites its freedom without
    // reading the old one.
    for (Entry& entry : shared->table) entry.key.store(0);
}

// False when the state has already been searched with at least this much freedom.
bool claim(uint64_t key, int freedom) {
    if (key == 0) key = 1;
    size_t i = key % TABLE_SIZE;
    for (size_t n = 0; n < TABLE_PROBES; ++n, i = (i + 1) % TABLE_SIZE) {
        uint64_t seen = 0;
        // On success `seen` stays 0, on failure it receives the key in the slot. So a fresh slot
        // skips the freedom test, and a slot with our key is refused unless we bring more freedom:
        // stored 1 refuses 0 and 1 but lets 2 through and records it.
        if (shared->table[i].key.compare_exchange_strong(seen, key) || seen == key) {
            if (seen == key && shared->table[i].freedom.load() >= freedom) return false;
            shared->table[i].freedom.store(freedom);
            return true;
        }
    }
    // With all probed slots taken by other keys the state is searched unrecorded; repeated work is
    // preferred to losing a branch.
    return true;
}

pid_t forkChild() {
    pid_t pid = fork();
    // Descendants die with their parent, so killing the root does not leave frozen games behind.
    // The setting is not inherited over fork, hence a call in each child.
    if (pid == 0) prctl(PR_SET_PDEATHSIG, SIGKILL);
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    // A child that crashed or was killed counts as a dead end, and the search goes on.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return NOT_FOUND;
    return WEXITSTATUS(status);
}

bool readAll(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, bytes, size);
        // A pipe may deliver fewer bytes than asked for. Zero means the writer ended before
        // sending a whole Outcome.
        if (n <= 0) return false;
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

ForkSearch::ForkSearch(SearchSettings settings) : settings_(std::move(settings)) {}

void ForkSearch::onFrame(long frame) {
    mainSceneLayer* layer = runningLevelLayer();
    if (!layer) {
        outcome_.failed = true;
        finish(NOT_FOUND);
    }
    SceneProbe probe(layer);
    if (phase_ == Phase::Start) {
        if (frame < settings_.firstFrame) return;
        // Returns only in a forked child that has just begun a candidate, so the code below plays
        // that move's first step on this same frame.
        startRounds(frame, probe);
    }
    if (probe.passed()) succeed(frame);
    if (probe.failed()) {
        // A loss after the move has settled is reported apart from one during the move: searchNode
        // drops `failed` outcomes but still ranks those with `failsAhead`.
        if (phase_ == Phase::Lookahead) {
            outcome_.failsAhead = true;
        } else {
            outcome_.failed = true;
        }
        finish(NOT_FOUND);
    }
    track(probe);
    switch (phase_) {
        case Phase::Waiting:
        case Phase::Acting:
            act(frame, probe);
            break;
        case Phase::Settling:
            settle(frame, probe);
            break;
        case Phase::Lookahead:
            if (--lookaheadLeft_ <= 0) finish(NOT_FOUND);
            break;
        case Phase::Start:
            break;
    }
}

void ForkSearch::startRounds(long frame, const SceneProbe& probe) {
    plan_.build(settings_.level, probe);
    for (Box2DSprite* point : probe.ropePoints()) {
        if (point->tiedTo) everTied_.insert(point);
    }
    // MAP_SHARED is what lets counters, table and deadline be seen across forks; private pages
    // would be copied on the first write.
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    shared = new (memory) Shared();
    const double started = now();
    shared->deadline = started + settings_.budgetSeconds;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        // Without this, a state claimed with freedom 0 in round 0 would be refused when round 1
        // reaches it with freedom 0 again, cutting off the paths behind it.
        clearTable();
        pid_t pid = forkChild();
        if (pid == 0) {
            role_ = Role::Descending;
            discrepancies_ = round;
            if (searchNode(frame, probe)) return;
        }
        // The root waits here at its starting frame, so the next round forks from the very same
        // game state.
        int code = waitFor(pid);
        std::fprintf(stderr, "level %d round %d: %ld states, %ld tries, %ld fragile passes, %.1f s\n",
                     settings_.level, round, shared->nodes.load(), shared->simulations.load(),
                     shared->fragile.load(), now() - started);
        if (code == FOUND) {
            std::fprintf(stderr, "level %d solved in %.1f s: %s passes at frame %ld\n", settings_.level,
                         now() - started, settings_.outPath.c_str(), shared->passFrame.load());
            std::fflush(stderr);
            _exit(0);
        }
        if (outOfTime()) break;
    }
    std::fprintf(stderr, "level %d: no solution within %.0f s\n", settings_.level, settings_.budgetSeconds);
    std::fflush(stderr);
    _exit(1);
}

// Returns true only in a child that has begun a candidate and must go on playing; the node's own
// process always leaves through finish().
bool ForkSearch::searchNode(long frame, const SceneProbe& probe) {
    if (shared->found.load()) finish(FOUND);
    if (outOfTime()) finish(OUT_OF_TIME);
    shared->nodes.fetch_add(1);
    nodeFrame_ = frame;
    // With maxStall 4, the fifth move in a row without progress ends the branch. These limits come
    // before claim(), so that a state reached too deep or too late is not recorded and a shorter
    // path may still search it.
    if (depth_ >= settings_.maxDepth || stall_ > settings_.maxStall || frame > settings_.lastFrame) {
        finish(NOT_FOUND);
    }
    if (!claim(signatureOf(probe), discrepancies_)) finish(NOT_FOUND);
    std::vector<Candidate> candidates = candidatesFor(probe, plan_);
    std::vector<Outcome> outcomes;
    if (scoreAll(candidates, frame, &outcomes)) return true;
    // A scoring child that wins exits with 0 like the others, so its success shows up here through
    // the shared flag.
    if (shared->found.load()) finish(FOUND);
    std::vector<size_t> order;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].failed && !outcomes[i].gestureFailed) order.push_back(i);
    }
    // Ties keep the order in which the candidates were generated.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return scoreOf(outcomes[a]) > scoreOf(outcomes[b]); });
    if (settings_.verbose) {
        std::fprintf(stderr, "%*sdepth %d frame %ld freedom %d:", depth_ * 2, "", depth_, frame,
                     discrepancies_);
        for (size_t r = 0; r < std::min<size_t>(order.size(), 4); ++r) {
            std::fprintf(stderr, " [%s +%d: %.0f]", candidates[order[r]].gesture->describe(probe).c_str(),
                         candidates[order[r]].waitFrames, scoreOf(outcomes[order[r]]));
        }
        std::fprintf(stderr, "\n");
    }
    // Picking rank r costs r units of freedom. With 2 left, ranks 0, 1 and 2 are tried and hand on
    // 2, 1 and 0, so round 0 follows the top-ranked move alone.
    for (size_t rank = 0; rank < order.size() && int(rank) <= discrepancies_; ++rank) {
        if (shared->found.load() || outOfTime()) break;
        // The scoring child's game is gone, so the chosen move is played again from this node's
        // untouched state.
        pid_t pid = forkChild();
        if (pid == 0) {
            discrepancies_ -= int(rank);
            ++depth_;
            begin(candidates[order[rank]], Role::Descending);
            return true;
        }
        if (waitFor(pid) == FOUND) finish(FOUND);
    }
    // Callers test for FOUND alone; after the other codes they go on until their own check of the
    // deadline.
    finish(shared->found.load() ? FOUND : outOfTime() ? OUT_OF_TIME : NOT_FOUND);
}

// Returns true in a scoring child, false in the parent once the outcomes are filled in. Ten
// candidates with 4 jobs run as batches starting at 0, 4 and 8.
bool ForkSearch::scoreAll(const std::vector<Candidate>& candidates, long, std::vector<Outcome>* outcomes) {
    outcomes->assign(candidates.size(), Outcome{});
    const size_t jobs = size_t(std::max(1, settings_.jobs));
    for (size_t start = 0; start < candidates.size() && !shared->found.load(); start += jobs) {
        std::vector<std::pair<pid_t, int>> batch;
        for (size_t i = start; i < std::min(candidates.size(), start + jobs); ++i) {
            int fds[2];
            if (pipe(fds) != 0) break;
            pid_t pid = forkChild();
            if (pid == 0) {
                close(fds[0]);
                reportFd_ = fds[1];
                begin(candidates[i], Role::Scoring);
                return true;
            }
            // The parent must drop its write end before the next fork. Otherwise it, or a later
            // sibling, would hold the pipe open and readAll could not see the end of file after a
            // child's death.
            close(fds[1]);
            batch.emplace_back(pid, fds[0]);
        }
        for (size_t k = 0; k < batch.size(); ++k) {
            Outcome& out = (*outcomes)[start + k];
            if (!readAll(batch[k].second, &out, sizeof out)) out.failed = true;
            close(batch[k].second);
            waitFor(batch[k].first);
            shared->simulations.fetch_add(1);
        }
    }
    return false;
}

// Resets what belongs to a single move. The input script, depth, stall count, last reward count
// and set of ropes already tied carry on, since they describe the whole path.
void ForkSearch::begin(const Candidate& candidate, Role role) {
    current_ = candidate;
    role_ = role;
    phase_ = Phase::Waiting;
    waitLeft_ = candidate.waitFrames;
    outcome_ = Outcome{};
    settled_ = 0;
    caught_ = 0;
    calm_ = 0;
    slow_ = 0;
}

void ForkSearch::act(long frame, const SceneProbe& probe) {
    if (phase_ == Phase::Waiting) {
        // A waitFrames of 0 acts on this very frame, 3 lets three frames pass first.
        if (waitLeft_-- > 0) return;
        phase_ = Phase::Acting;
        if (current_.gesture->kind() != Gesture::Kind::Wait) {
            char when[32];
            std::snprintf(when, sizeof when, " at %.2f s", double(frame) / 60.0);
            sink_.note(current_.gesture->describe(probe) + when);
        }
    }
    if (!current_.gesture->step(frame, probe, sink_)) return;
    if (current_.gesture->failed()) {
        outcome_.gestureFailed = true;
        finish(NOT_FOUND);
    }
    for (Box2DSprite* object : current_.gesture->objects()) outcome_.hintCredit += plan_.credit(object);
    phase_ = Phase::Settling;
}

// After a cut, the next state is the hero held by a rope again and swinging no more (or lying still, or
// after a long fall): acting from calm states keeps the solution from hanging on chaotic details of a
// rope that has just grown, which differ in the last bits between window heights.
void ForkSearch::settle(long frame, const SceneProbe& probe) {
    Box2DSprite* hero = probe.hero();
    if (current_.gesture->kind() == Gesture::Kind::Cut && hero && !stillHeld(hero)) {
        const float speed = hero->body->GetLinearVelocity().Length();
        // Once the hero has been caught, the two rules for a free hero no longer apply, even if
        // the rope goes again: then just calm or LONGEST_SWING ends the settling.
        if (hero->ropeCount > 0) ++caught_;
        calm_ = hero->ropeCount > 0 && speed < CALM_SPEED ? calm_ + 1 : 0;
        slow_ = speed < RESTING_SPEED ? slow_ + 1 : 0;
        ++settled_;
        bool ready = calm_ >= CALM_FRAMES || caught_ >= LONGEST_SWING ||
                     (caught_ == 0 && slow_ >= RESTING_FRAMES) || (caught_ == 0 && settled_ >= LONGEST_FALL);
        if (!ready) return;
    }
    atNode(frame, probe);
}

// Right after a cut that left the hero on another rope, the state is ready at once.
bool ForkSearch::stillHeld(const Box2DSprite* hero) {
    if (settled_ == 0 && caught_ == 0 && hero->ropeCount > 0) return true;
    // From here on a rope counts as a new catch, which has to calm down first.
    if (settled_ == 0) settled_ = 1;
    return false;
}

void ForkSearch::atNode(long frame, const SceneProbe& probe) {
    outcome_.frames = frame;
    if (role_ == Role::Scoring) {
        phase_ = Phase::Lookahead;
        lookaheadLeft_ = settings_.lookaheadFrames;
        outcome_.rewardsAhead = 0;
        return;
    }
    bool progress = outcome_.rewardsAtNode > 0 || outcome_.newPoints > 0 || outcome_.hintCredit > 0;
    stall_ = progress ? 0 : stall_ + 1;
    // The child that comes back re-enters the hook for the same frame. track() then runs twice,
    // but the stored reward count and everTied_ keep it from counting twice.
    if (searchNode(frame, probe)) onFrame(frame);
}

void ForkSearch::track(const SceneProbe& probe) {
    Box2DSprite* hero = probe.hero();
    if (!hero) return;
    int rewards = probe.layer()->rewardsCollected;
    // The first reading, while lastRewards_ is -1, just sets the baseline.
    if (lastRewards_ >= 0 && rewards > lastRewards_) {
        if (phase_ == Phase::Lookahead) {
            outcome_.rewardsAhead += rewards - lastRewards_;
        } else {
            outcome_.rewardsAtNode += rewards - lastRewards_;
        }
    }
    lastRewards_ = rewards;
    float d = b2Distance(hero->body->GetPosition(), probe.target()) * PTM;
    outcome_.closest = std::min(outcome_.closest, d);
    for (Box2DSprite* point : probe.ropePoints()) {
        // insert() reports true once per point, so tying to an earlier point again is no progress.
        if (point->tiedTo == hero && everTied_.insert(point).second) ++outcome_.newPoints;
    }
}

// A pass counts once the game binary passes the same script at both window heights.
void ForkSearch::succeed(long frame) {
    const long passFrame = frame - 1;
    // Scoring children may verify at the same time, so the process id keeps their files apart.
    std::string temp = settings_.outPath + ".part" + std::to_string(getpid());
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is verified.
    std::ofstream(temp) << "# level " << settings_.level << "\n" << sink_.script(passFrame);
    if (!verifyWithBinary(settings_.level, temp, passFrame)) {
        std::remove(temp.c_str());
        shared->fragile.fetch_add(1);
        outcome_.failed = true;
        finish(NOT_FOUND);
    }
    int expected = 0;
    // The first process to flip the flag publishes its script; later winners delete theirs but
    // still report FOUND. The temporary name shares the output's directory, so the rename swaps in
    // a complete file.
    if (shared->found.compare_exchange_strong(expected, 1)) {
        shared->passFrame.store(passFrame);
        std::rename(temp.c_str(), settings_.outPath.c_str());
    } else {
        std::remove(temp.c_str());
    }
    outcome_.passed = true;
    finish(FOUND);
}

// A scoring child answers through its pipe and drops `code`. _exit skips the exit handlers and
// static destructors inherited from the game.
void ForkSearch::finish(int code) {
    if (role_ == Role::Scoring && reportFd_ >= 0) {
        ssize_t written = write(reportFd_, &outcome_, sizeof outcome_);
        (void)written;
        _exit(0);
    }
    _exit(code);
}

}  // namespace solver
