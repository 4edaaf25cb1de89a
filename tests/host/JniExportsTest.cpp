/*
 * Asks the game library for configured values from the Java side, through the native methods that
 * the app's Java classes declare. The suite starts the Java VM, points SWINGBERRY_CONFIG at the
 * sample file and lets Java load the library once; the tests then call the static `ask` methods
 * and compare the answers with their own parse of that file. Ad keys and server keys are served by
 * two different classes, and neither may answer for the other. Without a JDK at configure time,
 * one skipped test takes the suite's place.
 */
#include <gtest/gtest.h>

#include "TestJvm.h"

#if defined(SWINGBERRY_TEST_CLASSPATH)

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "host/KeyValueFile.h"

namespace {

using namespace testing_host;

// Each path ends in a slash, so ask() can append the bare class name to it.
const char* const kPackages[] = {"com/brightleaf/swingberry2/", "com/brightleaf/swingberry2/mi/",
                                 "com/brightleaf/swingberry2/nearme/gamecenter/"};

std::string samplePath() {
    return std::string(SWINGBERRY_TEST_DIR) + "/../../host/deploy.conf.sample";
}

// The game's library, loaded by the Java side as the phone loads it, reading the sample configuration.
class JniExportsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_NE(testVm(), nullptr) << "the Java VM did not start";
        // Set before the library is loaded, so that the sample is in place whenever the library
        // first reads its configuration.
        setenv("SWINGBERRY_CONFIG", samplePath().c_str(), 1);
        callStaticVoid("com/brightleaf/swingberry2/EngineActivity", "loadGame", SWINGBERRY_HOST_LIBRARY);
    }
    void SetUp() override {
        std::string text;
        ASSERT_TRUE(engine::FileUtils::getInstance()->getContents(samplePath(), &text));
        // Parsed by the test itself, independently of what the loaded library holds.
        sample_ = host::parseKeyValueText(text).values;
    }
    void TearDown() override {
        // Taken after each test, so that a warning printed by the VM fails the test that caused it
        // and does not carry over to the next.
        std::string printed = takeVmOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    }
    // `key` may be null; Java then passes a null string to the native method.
    static std::string ask(const std::string& package, const char* className, const char* key) {
        return callStaticString((package + className).c_str(), "ask", key);
    }

    std::map<std::string, std::string> sample_;
};

TEST_F(JniExportsTest, AdIdentifiersAnswerTheConfiguredValuesInEveryPackage) {
    // One value is written out in full, so the test does not depend on the parse in SetUp() alone
    // to know what is right.
    EXPECT_EQ(ask(kPackages[0], "ADDefaultId", "gad_default_banid"),
              "ca-app-pub-6789012345678901/6789012345");
    int adKeys = 0;
    for (const auto& [key, value] : sample_) {
        // Picks the ad keys out of the whole file. Two of them lack "default" in their name and
        // have to be listed.
        bool adKey =
            key.find("default") != std::string::npos || key == "nearme_app_secret" || key == "vivo_app_id";
        if (!adKey) continue;
        ++adKeys;
        for (const char* package : kPackages) {
            EXPECT_EQ(ask(package, "ADDefaultId", key.c_str()), value) << package << key;
            EXPECT_EQ(ask(package, "Application", key.c_str()), "") << package << key;
        }
    }
    // Guards the filter above: a key missing from the sample would otherwise just shorten the loop
    // and pass unnoticed. 27 keys in three packages make 81 lookups through each class.
    EXPECT_EQ(adKeys, 27);
}

// The mirror image of the ad test: here Application knows the keys and ADDefaultId answers "".
TEST_F(JniExportsTest, ServerSettingsAnswerTheConfiguredValuesInEveryPackage) {
    for (const char* key : {"parse_applicationId", "parse_clientKey", "parse_server", "tacker_server"}) {
        for (const char* package : kPackages) {
            EXPECT_EQ(ask(package, "Application", key), sample_[key]) << package << key;
            EXPECT_EQ(ask(package, "ADDefaultId", key), "") << package << key;
        }
    }
}

// Matching is exact and case-sensitive; links and other keys of the file are not the host's to ask for.
TEST_F(JniExportsTest, OtherKeysAnswerTheEmptyString) {
    // Covers a different case, an empty key, a space after or before, a mere prefix, a link key
    // that the file does hold, and an unknown name.
    for (const char* key : {"GAD_DEFAULT_BANID", "", "gad_default_banid ", " gad_default_banid",
                            "gad_default", "PARSE_SERVER", "url_home", "nosuchkey"}) {
        for (const char* package : kPackages) {
            EXPECT_EQ(ask(package, "ADDefaultId", key), "") << package << "[" << key << "]";
            EXPECT_EQ(ask(package, "Application", key), "") << package << "[" << key << "]";
        }
    }
    // A null key gets the same empty answer and must not bring down the VM.
    EXPECT_EQ(ask(kPackages[1], "ADDefaultId", nullptr), "");
}

TEST_F(JniExportsTest, EveryStoreBuildFindsItsLookups) {
    // RTLD_NOLOAD answers a handle only when the library is already in the process, so this finds
    // the copy loaded by Java and never loads a second one.
    void* library = dlopen(SWINGBERRY_HOST_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the Java side has loaded the library";
    for (const char* store :
         {"", "_gopy", "_mi", "_nearme_gamecenter", "_opp", "_samsun", "_tstor", "_vivo"}) {
        // The Java VM finds a native method by its exported name, in which the dots of the package
        // become underscores: the package ending in .mi gives
        // Java_com_brightleaf_swingberry2_mi_ADDefaultId_nativeGetADDefaultId. Looking the names
        // up directly covers packages that the other tests do not call.
        std::string package = std::string("Java_com_brightleaf_swingberry2") + store;
        EXPECT_NE(dlsym(library, (package + "_ADDefaultId_nativeGetADDefaultId").c_str()), nullptr) << store;
        EXPECT_NE(dlsym(library, (package + "_Application_nativeGetParseServerInfo").c_str()), nullptr)
            << store;
    }
    // Gives back the reference that dlopen added; the one held by the Java side keeps the library
    // loaded.
    dlclose(library);
}

TEST_F(JniExportsTest, VendorIsQ) {
    // The vendor comes back as a character code: 81 is 'Q' in ASCII.
    EXPECT_EQ(callStaticInt("com/brightleaf/swingberry2/EngineActivity", "askVendor"), 81);
}

}  // namespace

#else

// Reports the suite as skipped, with the reason, where it would otherwise vanish silently from the
// results.
TEST(JniHostTest, NeedsAJdk) {
    GTEST_SKIP() << "no JDK (javac, jni.h, libjvm) was found when the build was configured";
}

#endif
