#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Per-frame updates and named interval timers, grouped by target (any pointer; nodes use themselves).
// An interval timer fires at most once per frame: a long frame does not make it catch up.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = ~0u;

    // interval 0 = every frame; repeat: firings after the first (REPEAT_FOREVER); delay before the first.
    void schedule(const Callback& callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const Callback& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Updates run every frame before the timers, lower priority first, then in scheduling order.
    void scheduleUpdate(const Callback& update, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    void update(float dt);

  private:
    struct Timer {
        void* target;
        std::string key;
        Callback callback;
        float interval;
        float delay;
        unsigned repeat;
        unsigned fired;
        double elapsed;
        bool paused;
        bool removed;
    };
    struct Update {
        void* target;
        Callback callback;
        int priority;
        bool paused;
        bool removed;
    };
    void runUpdates(float dt);
    void runTimers(float dt);
    void fire(Timer& timer);
    void compact();
    Timer* findTimer(const std::string& key, void* target);
    const Timer* findTimer(const std::string& key, void* target) const;

    // Held by pointer: a callback may schedule more while it runs.
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
