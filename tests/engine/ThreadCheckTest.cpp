/*
 * Touching an engine object from a worker thread must end the process with a message that names
 * the class and the call. Three such calls run on a worker inside death tests, once the
 * main-thread check has been shown to tell the two threads apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/MainThread.h"
#include "engine/Ref.h"

namespace threadcheck {

class Probe : public engine::Ref {
  public:
    static Probe* create() { return engine::makeAutoreleased<Probe>(); }
};

// Reference counts and the autorelease pool are main-thread state: touching them from a worker aborts,
// naming the class and the call.
TEST(ThreadCheck, EngineObjectsStayOnTheMainThread) {
#if !SWINGBERRY_THREAD_CHECKS
    GTEST_SKIP() << "the check is built into debug and sanitizer builds (SWINGBERRY_THREAD_CHECKS)";
#else
    // The threadsafe style starts the test program anew for a death statement instead of only
    // forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_TRUE(engine::isMainThread());
    bool onWorker = true;
    std::thread([&onWorker] { onWorker = !engine::isMainThread(); }).join();
    EXPECT_TRUE(onWorker);

    engine::RefPtr<Probe> made = Probe::create();
    // With the pool emptied, `made` is the only owner. The cases run in child processes, so the
    // count here is still 1 at the end.
    engine::drainAutoreleasePool();
    struct Case {
        const char* call;
        std::function<void()> onWorker;
    };
    const Case cases[] = {
        {"autorelease", [] { Probe::create(); }},
        {"retain", [&made] { made->retain(); }},
        {"release", [&made] { made.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_DEATH(std::thread(c.onWorker).join(),
                     std::string("threadcheck::Probe::") + c.call + " called off the main thread");
    }
    EXPECT_EQ(made->getReferenceCount(), 1u) << "only the test holds it";
#endif
}

}  // namespace threadcheck
