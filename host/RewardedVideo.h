#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace host {

// Asks for a rewarded video on behalf of `layer`: ad request 6 and the caller's ("ADManager", "VideoAD",
// eventName, eventValue) event, then request 9 every 0.1 s under the layer's "ad_wait" schedule. An answer
// of 0 or 1 keeps waiting, 3 calls `grant`, anything else ends the wait without reward; after 1200 polls
// without a verdict the next one ends it. The wait ends with its layer. While a wait runs on `layer` a new
// request is ignored: false, nothing sent.
bool requestRewardedVideo(engine::Node* layer, const char* eventName, float eventValue,
                          std::function<void()> grant);

}  // namespace host
