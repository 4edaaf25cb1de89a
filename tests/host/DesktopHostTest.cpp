/*
 * Drives the desktop host through its JNI-style calls and checks the answers, the traced events
 * and the effect of an answers file. Built-in answers hold until loadDesktopAnswers accepts a
 * file, whose entries then replace those for the calls they name. Sequences and the simulated
 * video advance with each call, so the number and order of calls in a test are part of what it
 * checks.
 */
#include <gtest/gtest.h>

#include "DesktopFixture.h"

namespace {

using DesktopHostTest = DesktopFixture;

// Codes 6 and 9 are left out because their answers depend on earlier calls; the next test covers
// them.
TEST_F(DesktopHostTest, DefaultAnswers) {
    struct Case {
        bool query;
        int code;
        int answer;
    };
    const Case cases[] = {
        {false, 2, 0}, {false, 3, 0}, {false, 4, 0}, {false, 5, 0}, {false, 7, 0},
        {false, 8, 1}, {true, 51, 1}, {true, 52, 0}, {true, 91, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.query ? host::hasGSJNI(c.code) : host::geneADJNI(c.code), c.answer) << c.code;
    }
    Events events = hostEvents();
    // One event per case, in table order: index 5 is geneAD with code 8 and index 6 the first
    // hasGS query.
    ASSERT_EQ(events.size(), 9u);
    EXPECT_EQ(events[5], "\"call\":\"geneAD\",\"code\":8,\"answer\":1");
    EXPECT_EQ(events[6], "\"call\":\"hasGS\",\"code\":51,\"answer\":1");
    EXPECT_EQ(host::findPackageNameJNI(), "com.brightleaf.swingberry2");
}

// Code 6 starts a simulated video: 30 polls (3 s) answer 0, then the reward is granted, every time.
TEST_F(DesktopHostTest, ARewardedVideoIsGrantedAfterThreeSecondsOfPolls) {
    for (int video = 0; video < 2; ++video) {
        host::geneADJNI(6);
        for (int poll = 1; poll <= 30; ++poll) ASSERT_EQ(host::geneADJNI(9), 0) << poll;
        // The 31st poll brings the reward. The loop does not wait between polls, so the host must
        // count calls rather than measure time.
        EXPECT_EQ(host::geneADJNI(9), 3);
        // This extra poll has no expected answer. The second round must then see 30 zeros again,
        // so code 6 has to reset whatever the first video left.
        host::geneADJNI(9);
    }
}

// In an entry, value*count repeats a value and the last answer goes on for ever: 0*2, 1, -1 gives
// 0, 0, 1, then -1 for polls four to six.
TEST_F(DesktopHostTest, AnswersFileOverridesWithSequences) {
    std::string path = writeFile("answers.txt",
                                 "# answers\n"
                                 "geneAD.9 = 0*2, 1, -1\n"
                                 "  hasGS.51 =0,1  \n"
                                 "geneAD.3 = 1\n"
                                 "package = com.brightleaf.swingberry2.mi\n");
    ASSERT_TRUE(host::loadDesktopAnswers(path));
    int polls[6];
    for (int& answer : polls) answer = host::geneADJNI(9);
    EXPECT_EQ(std::vector<int>(polls, polls + 6), std::vector<int>({0, 0, 1, -1, -1, -1}));
    EXPECT_EQ(host::hasGSJNI(51), 0);
    EXPECT_EQ(host::hasGSJNI(51), 1);
    EXPECT_EQ(host::hasGSJNI(51), 1);
    EXPECT_EQ(host::geneADJNI(3), 1);
    // Code 8 is not in the file and keeps its built-in answer.
    EXPECT_EQ(host::geneADJNI(8), 1);
    EXPECT_EQ(host::findPackageNameJNI(), "com.brightleaf.swingberry2.mi");
    EXPECT_EQ(host::makeUpADPath(), "com/brightleaf/swingberry2/mi/ADManager");
}

TEST_F(DesktopHostTest, ABadAnswersFileIsRefusedNamingItsLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"geneAD.9 = 1\nnonsense\n", ":3: expected key = value"},
        {"= 3\n", ":2: expected key = value"},
        {"geneAD = 1\n", ":2: unknown key geneAD"},
        {"\ngeneAD.x = 1\n", ":3: unknown key geneAD.x"},
        {"geneADs.9 = 1\n", ":2: unknown key geneADs.9"},
        {"geneAD.9 = three\n", ":2: geneAD.9 wants whole numbers"},
        {"geneAD.9 =\n", ":2: geneAD.9 wants whole numbers"},
        {"geneAD.9 = 1,\n", ":2: geneAD.9 wants whole numbers"},
        {"hasGS.51 = 1*0\n", ":2: hasGS.51 wants whole numbers"},
        {"hasGS.51 = 1, ,2\n", ":2: hasGS.51 wants whole numbers"},
        {"hasGS.51 = 99999999999\n", ":2: hasGS.51 wants whole numbers"},
        // No file may ask for more than a million answers, on one key or across keys.
        {"hasGS.51 = 0*1000000, 1\n", ":2: hasGS.51 wants whole numbers"},
        {"hasGS.51 = 0*600000\ngeneAD.3 = 0*400001\n", ":2: hasGS.51 wants whole numbers"},
    };
    // After a good first line, so that a refused file is seen to drop it too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string path = writeFile("bad.txt", std::string("geneAD.8 = 0\n") + c.text);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(host::loadDesktopAnswers(path));
        std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find(path + c.message), std::string::npos) << logged;
        // The dropped first line said 0, so the built-in 1 shows that none of the file took
        // effect.
        EXPECT_EQ(host::geneADJNI(8), 1) << "a refused file overrides nothing";
    }
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(host::loadDesktopAnswers(dir().file("missing.txt")));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing.txt"), std::string::npos);
    // A count of 10^9 answers in 11 KB.
    std::string huge = "geneAD.9 = 0*1000000";
    // Each item alone stays within the million limit; only their sum of 1000 times 1000000 exceeds
    // it, so it has to be checked without first expanding the list.
    for (int i = 1; i < 1000; ++i) huge += ", 0*1000000";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(host::loadDesktopAnswers(writeFile("huge.txt", huge + "\n")));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("huge.txt:1: geneAD.9"), std::string::npos);
}

// A whole float is traced without a fraction, 12.0f as 12, and quotes inside a text are escaped to
// keep the line valid JSON.
TEST_F(DesktopHostTest, AnalyticsAndSharingGoToTheTrace) {
    host::trackEventJNI("ADManager", "VideoAD", "game skip", 12.0f);
    host::trackScreenJNI("menu", "\"quoted\"");
    host::shareMEJNI();
    EXPECT_EQ(
        hostEvents(),
        Events({"\"call\":\"trackEvent\",\"category\":\"ADManager\",\"action\":\"VideoAD\",\"name\":\"game "
                "skip\",\"value\":12",
                "\"call\":\"trackScreen\",\"first\":\"menu\",\"second\":\"\\\"quoted\\\"\"",
                "\"call\":\"shareME\",\"copied\":false"}));
}

}  // namespace
