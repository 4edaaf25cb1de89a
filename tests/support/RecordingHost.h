/*
 * Stands in for the real host so that a test can script its answers and afterwards check what the
 * game asked of it. Answers are queued per code, and each request is logged before its answer is
 * chosen, so unscripted requests are counted too. Ads and queries differ once their queue runs
 * dry: ads fall back to 1, while queries repeat their last answer.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/HostBridge.h"

// A host that answers from a script per code and remembers every call. Ad requests take their scripted
// answers in turn, then 1; queries take theirs in turn, the last one answering for ever after (1 unscripted).
class RecordingHost : public host::HostBridge {
  public:
    struct TrackedEvent {
        std::string category, action, name;
        float value;
    };

    std::string packageName() override { return "com.brightleaf.swingberry2"; }
    void openURL(const std::string& url) override { urls.push_back(url); }
    void trackEvent(const std::string& category, const std::string& action, const std::string& name,
                    float value) override {
        events.push_back({category, action, name, value});
    }
    // Screen views are dropped, so a test cannot check them here.
    void trackScreen(const std::string&, const std::string&) override {}
    void shareME() override { ++shares; }
    // With 0, 1 queued for a code, successive calls give 0, 1, 1, 1; with nothing queued or
    // remembered they give 1.
    int hasGS(int code) override {
        queries.push_back(code);
        std::deque<int>& queued = queryAnswers[code];
        if (queued.empty()) return lastQueryAnswer.count(code) ? lastQueryAnswer[code] : 1;
        lastQueryAnswer[code] = queued.front();
        queued.pop_front();
        return lastQueryAnswer[code];
    }
    // With a single 0 queued, the first call gives 0 and later ones 1.
    int geneAD(int code) override {
        adCodes.push_back(code);
        std::deque<int>& queued = adAnswers[code];
        if (queued.empty()) return 1;
        int answer = queued.front();
        queued.pop_front();
        return answer;
    }

    static int countOf(const std::vector<int>& codes, int code) {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (int sent : codes) count += sent == code;
        return count;
    }
    int adCount(int code) const { return countOf(adCodes, code); }
    int queryCount(int code) const { return countOf(queries, code); }

    std::map<int, std::deque<int>> adAnswers;
    std::map<int, std::deque<int>> queryAnswers;
    std::map<int, int> lastQueryAnswer;
    std::vector<int> adCodes;
    std::vector<int> queries;
    std::vector<TrackedEvent> events;
    std::vector<std::string> urls;
    int shares = 0;
};
