/*
 * Sends an ad request and then polls for its outcome from a schedule on the layer, whose key also
 * marks that a wait is running. The count of remaining polls and the reward callback live inside
 * the scheduled closure, so nothing has to be kept between requests elsewhere.
 */
#include "host/RewardedVideo.h"

#include "engine/Node.h"
#include "host/GameAds.h"
#include "host/HostBridge.h"

namespace host {
namespace {

constexpr const char* kWaitKey = "ad_wait";
constexpr float kPollInterval = 0.1f;
constexpr int kPollsBeforeGivingUp = 1200;
enum AdCode { kVideoRequest = 6, kVideoPoll = 9 };
enum VideoVerdict { kUndecided = 0, kStillPlaying = 1, kWatched = 3 };

}  // namespace

bool requestRewardedVideo(engine::Node* layer, const char* eventName, float eventValue,
                          std::function<void()> grant) {
    if (!layer || layer->isScheduled(kWaitKey)) return false;
    GameAds* game = &gameAds();
    game->geneADWrapper(kVideoRequest);
    trackEventJNI("ADManager", "VideoAD", eventName, eventValue);
    int pollsLeft = kPollsBeforeGivingUp;
    // Mutable because the closure counts down its own copy of pollsLeft; 1200 polls at 0.1 s make
    // a wait of about two minutes.
    auto poll = [layer, game, grant = std::move(grant), pollsLeft](float) mutable {
        int verdict = game->geneADWrapper(kVideoPoll);
        if (pollsLeft <= 0) {
            layer->unschedule(kWaitKey);
            return;
        }
        --pollsLeft;
        if (verdict == kUndecided || verdict == kStillPlaying) return;
        // Unscheduling may destroy this closure: keep what is still needed on the stack.
        std::function<void()> reward = verdict == kWatched ? grant : nullptr;
        // The wait ends before the reward runs, so the layer is not touched after a callback that
        // may remove it.
        layer->unschedule(kWaitKey);
        if (reward) reward();
    };
    layer->schedule(poll, kPollInterval, kWaitKey);
    return true;
}

}  // namespace host
