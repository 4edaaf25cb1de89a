#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "app/GameManager.h"

namespace {

// Ad requests through GameManager with a clock the test sets.
class ShowsReportTest : public DesktopFixture {
  protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        GameManager::setClock([this] { return now_; });
    }
    void request(int code, int at) {
        now_ = at;
        GameManager::sharedGameManager()->geneADWrapper(code);
    }
    static Events reports(const Events& events) {
        Events shows;
        for (const std::string& event : events) {
            if (event.find("\"action\":\"Shows\"") != std::string::npos) shows.push_back(event);
        }
        return shows;
    }

    int now_ = 0;
};

std::string report(const char* counts, int value) {
    return std::string(
               "\"call\":\"trackEvent\",\"category\":\"ADManager\",\"action\":\"Shows\",\"name\":\"") +
           counts + "\",\"value\":" + std::to_string(value);
}

// The first report rides on the first request at least 30 s after the process's first request; later ones
// at most every 30 s, always on a request.
TEST_F(ShowsReportTest, ReportsTheCountsOnARequestAtMostEvery30Seconds) {
    for (int code : {2, 2, 2, 4, 6}) request(code, 5000);
    request(6, 5029);
    request(5, 5030);
    request(2, 5059);
    request(9, 5060);
    request(5, 5200);
    Events events = hostEvents();
    EXPECT_EQ(reports(events), Events({report("B: 3, I: 1, V: 2", 6), report("B: 4, I: 1, V: 2", 7),
                                       report("B: 4, I: 1, V: 2", 7)}));
    int requests = 0;
    for (const std::string& event : events)
        requests += event.find("\"call\":\"geneAD\"") != std::string::npos;
    EXPECT_EQ(requests, 10);
}

TEST_F(ShowsReportTest, CodesOtherThan2_4_6AreNotCounted) {
    for (int code : {3, 5, 7, 8, 9, 0, -1, 99}) request(code, 100);
    request(2, 130);
    EXPECT_EQ(reports(hostEvents()), Events({report("B: 1, I: 0, V: 0", 1)}));
}

}  // namespace
