/*
 * Runs the JNI host against a real Java VM and checks that calls reach the right Java class and
 * method, and what comes back when they cannot. A test sets static fields on the Java side, calls
 * the host functions, then compares the calls recorded there, which takeCalls hands over as text.
 * The VM and its static fields outlast a single test, so SetUp restores the package name and drops
 * old records. Without SWINGBERRY_TEST_CLASSPATH no test here is compiled.
 */
#include <gtest/gtest.h>

#include "TestJvm.h"

#if defined(SWINGBERRY_TEST_CLASSPATH)

#include <string>

#include "host/HostBridge.h"
#include "host/JniHost.h"

namespace {

using namespace testing_host;

// Written with slashes, as JNI class lookup wants them. The engine class keeps this name when a
// test changes packageName; the other two are the classes found under the default package name.
constexpr const char* kEngine = "com/brightleaf/swingberry2/EngineActivity";
constexpr const char* kAppActivity = "com/brightleaf/swingberry2/AppActivity";
constexpr const char* kADManager = "com/brightleaf/swingberry2/ADManager";

class JniHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(testVm(), nullptr) << "the Java VM did not start";
        host::useJniHost(testVm());
        // Some tests set another package name, even null, and the static field would carry it into
        // the next test.
        setStaticString(kEngine, "packageName", "com.brightleaf.swingberry2");
        takeCalls();
    }
    void TearDown() override {
        host::installHost(nullptr);
        std::string printed = takeVmOutput();
        // JNI checking in a Java VM reports misuse as WARNING lines while the call itself may go
        // on, so each test also fails on such output.
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    }
};

// A null text must arrive as an empty string, which is why the last record reads openURL() with
// nothing inside.
TEST_F(JniHostTest, EveryCallReachesItsJavaMethodWithItsArguments) {
    host::openURLJNI("https://example.org/path?q=1#top");
    host::trackEventJNI("ADManager", "VideoAD", "game skip", 17.0f);
    host::trackEventJNI("ADManager", "Shows", "B: 3, I: 1, V: 2", 6.0f);
    host::trackScreenJNI("关于", "Grüße");
    host::shareMEJNI();
    host::openURLJNI(nullptr);
    EXPECT_EQ(takeCalls(),
              "openURL(https://example.org/path?q=1#top)\n"
              "trackEvent(ADManager|VideoAD|game skip|17.0)\n"
              "trackEvent(ADManager|Shows|B: 3, I: 1, V: 2|6.0)\n"
              "trackScreen(关于|Grüße)\n"
              "shareME()\n"
              "openURL()\n");
}

// Answers such as 3 and -1 must come through as they are, not reduced to true or false. The five
// rounds in the expected text match the five answers.
TEST_F(JniHostTest, IntCallsAnswerWhatTheHostReturns) {
    for (int answer : {0, 1, 3, -1, 2}) {
        setStaticInt(kAppActivity, "hasGSAnswer", answer);
        setStaticInt(kADManager, "geneADAnswer", answer);
        EXPECT_EQ(host::hasGSJNI(51), answer);
        EXPECT_EQ(host::geneADJNI(9), answer);
    }
    std::string expected;
    for (int round = 0; round < 5; ++round) expected += "hasGS(51)\ngeneAD(9)\n";
    EXPECT_EQ(takeCalls(), expected);
}

TEST_F(JniHostTest, ClassPathsComeFromTheEnginesPackageName) {
    EXPECT_EQ(host::findPackageNameJNI(), "com.brightleaf.swingberry2");
    EXPECT_EQ(host::makeUpJNIPath(), "com/brightleaf/swingberry2/AppActivity");
    EXPECT_EQ(host::makeUpADPath(), "com/brightleaf/swingberry2/ADManager");
    setStaticString(kEngine, "packageName", "com.brightleaf.swingberry2.mi");
    // The changed name takes effect at once, so the path must be built from the current field and
    // not from one remembered earlier.
    EXPECT_EQ(host::makeUpADPath(), "com/brightleaf/swingberry2/mi/ADManager");
}

// With 115 characters, the 12 of /AppActivity and the closing zero byte, a path fills 128 bytes
// exactly; this name goes beyond that. The answer 115 and the "long." in the record show that the
// class in the long package was reached, not the default one.
TEST_F(JniHostTest, APackageNameLongerThan115CharactersWorks) {
    const std::string longName =
        "com.brightleaf.swingberry2.store.with.a.name.that.is.much.longer.than.any.lookup.path.buffer.of.one."
        "hundred.and.twenty.eight.bytes";
    ASSERT_GT(longName.size(), 115u);
    setStaticString(kEngine, "packageName", longName.c_str());
    EXPECT_EQ(host::hasGSJNI(52), 115);
    EXPECT_EQ(takeCalls(), "long.hasGS(52)\n");
}

// Where the host lacks a class or method, void calls do nothing and int calls answer 1.
TEST_F(JniHostTest, MissingClassesAndMethodsGiveTheDefaultAnswers) {
    struct Case {
        const char* packageName;
        const char* why;
    };
    const Case cases[] = {
        {"com.brightleaf.nowhere", "no AppActivity, no ADManager"},
        {"com.brightleaf.swingberry2.vivo", "wrong signatures, a non-static method, no ADManager"},
        {nullptr, "the engine answers no package name"},
        {"", "an empty package name"},
    };
    // Set to 0 so that a call that did reach one of these classes could not be mistaken for the
    // default answer 1.
    setStaticInt(kAppActivity, "hasGSAnswer", 0);
    setStaticInt(kADManager, "geneADAnswer", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setStaticString(kEngine, "packageName", c.packageName);
        host::openURLJNI("https://example.org");
        host::trackEventJNI("a", "b", "c", 1.0f);
        host::trackScreenJNI("a", "b");
        host::shareMEJNI();
        for (int code : {2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(host::geneADJNI(code), 1) << code;
        for (int code : {51, 52, 91}) EXPECT_EQ(host::hasGSJNI(code), 1) << code;
        // An empty record shows that the void calls reached no recording method either, even where
        // a class exists with the wrong signatures.
        EXPECT_EQ(takeCalls(), "");
    }
}

// A pending exception would make most further JNI calls invalid, so each one has to be cleared
// before the host function returns. Code -5 is recorded and still answers the default 1 although
// the field holds 0, while the following hasGS(52) gets that 0. The openURL call that throws
// leaves no record.
TEST_F(JniHostTest, AJavaExceptionIsClearedAndTheNextCallWorks) {
    setStaticInt(kAppActivity, "hasGSAnswer", 0);
    setStaticInt(kADManager, "geneADAnswer", 0);
    host::openURLJNI("throw");
    EXPECT_EQ(host::geneADJNI(-5), 1);
    EXPECT_EQ(host::hasGSJNI(-5), 1);
    EXPECT_EQ(host::hasGSJNI(52), 0);
    host::shareMEJNI();
    EXPECT_EQ(takeCalls(), "geneAD(-5)\nhasGS(-5)\nhasGS(52)\nshareME()\n");
}

// An attached thread's local references live until it detaches: every call must release its own.
TEST_F(JniHostTest, CallsLeaveNoLocalReferencesBehind) {
    JNIEnv* env = testEnv();
    // The frame asks for room for only 4 local references, while the loop makes 700 host calls.
    // Nothing is asserted after the loop: a leak has to show up as a warning from a VM that checks
    // JNI use, which TearDown searches for.
    ASSERT_EQ(env->PushLocalFrame(4), JNI_OK);
    for (int round = 0; round < 100; ++round) {
        host::openURLJNI("https://example.org");
        host::trackEventJNI("a", "b", "c", 1.0f);
        host::trackScreenJNI("a", "b");
        host::shareMEJNI();
        host::hasGSJNI(51);
        host::geneADJNI(2);
        host::findPackageNameJNI();
    }
    env->PopLocalFrame(nullptr);
    takeCalls();
}

}  // namespace

namespace {

// Strings reach the VM in its modified UTF-8: a character beyond U+FFFF arrives as its two surrogates
// (read back here as modified UTF-8 again), and bytes that are no UTF-8 as U+FFFD instead of an abort.
TEST_F(JniHostTest, AnyTextReachesJavaAsValidCharacters) {
    // U+1F600 becomes the surrogates D83D and DE00, three bytes each. Of the broken bytes, FF, C0
    // and AF are replaced one by one, hence three U+FFFD after "bad".
    host::trackScreenJNI("\xF0\x9F\x98\x80", "bad\xFF\xC0\xAF");
    EXPECT_EQ(takeCalls(), "trackScreen(\xED\xA0\xBD\xED\xB8\x80|bad\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD)\n");
}

}  // namespace

#endif
