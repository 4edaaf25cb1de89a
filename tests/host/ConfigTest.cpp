/*
 * Checks configuration loading through the tables and links built from it: the committed sample, a
 * missing file, paths that are no regular file, malformed lines, and what reaches the log and the
 * trace. Most tests load a file into the shared host::Config, and that load decides what later
 * lookups, tables and links answer. Standard error is captured around these steps because the
 * assertions count and search its lines. Link events are read from the fixture's trace, which
 * hostEvents closes before reading.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "DesktopFixture.h"
#include "host/KeyValueFile.h"

namespace {

// Found from the SWINGBERRY_TEST_DIR macro: two levels up, then host/. Moving the sample or the
// test directory breaks the two tests that load it.
std::string samplePath() {
    return std::string(SWINGBERRY_TEST_DIR) + "/../../host/deploy.conf.sample";
}

// Parses the sample directly, past host::Config, so the tests have the raw pairs to hold against
// the tables, the log and the trace.
std::map<std::string, std::string> sampleValues() {
    std::string text;
    engine::FileUtils::getInstance()->getContents(samplePath(), &text);
    return host::parseKeyValueText(text).values;
}

using ConfigTest = DesktopFixture;

// Whether `value` has the form `pattern`: '9' a decimal digit, 'h' a lowercase hexadecimal digit, 'a' a
// letter or digit, anything else itself.
bool hasForm(const std::string& value, const std::string& pattern) {
    // The lengths must agree before the loop, which indexes the pattern by positions in the value.
    // It also makes an empty value fail all the forms used below.
    if (value.size() != pattern.size()) return false;
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        bool digit = c >= '0' && c <= '9';
        // The class letters cannot stand for themselves. In the pattern
        // ca-app-pub-9999999999999999/9999999999 both a's accept any letter or digit, while c, p,
        // u, b, the dashes and the slash must match exactly.
        bool ok = pattern[i] == '9'   ? digit
                  : pattern[i] == 'h' ? digit || (c >= 'a' && c <= 'f')
                  : pattern[i] == 'a' ? digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                                      : c == pattern[i];
        if (!ok) return false;
    }
    return true;
}

bool isAddress(const std::string& value, const std::string& scheme, const std::string& pathEnd) {
    size_t host = scheme.size();
    size_t path = value.find('/', host);
    return value.compare(0, host, scheme) == 0 && path != std::string::npos && path > host &&
           value.size() >= path + pathEnd.size() &&
           value.compare(value.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0;
}

// The committed sample holds every key, each in the form its consumer expects.
TEST_F(ConfigTest, SampleTablesHaveEveryKeyInItsForm) {
    const std::string adUnit = "ca-app-pub-9999999999999999/9999999999";
    const std::string hex32(32, 'h');
    const std::map<std::string, std::string> adForms = {
        {"gad_default_banid", adUnit},
        {"gad_default_interid", adUnit},
        {"gad_default_rewardid", adUnit},
        {"gdt_default_appid", std::string(10, '9')},
        {"gdt_default_banid", std::string(16, '9')},
        {"gdt_default_interid", std::string(16, '9')},
        {"gdt_default_videoid", std::string(16, '9')},
        {"cb_default_appid", std::string(24, 'h')},
        {"cb_default_sign", std::string(40, 'h')},
        {"tt_default_appid", std::string(7, '9')},
        {"tt_default_banid", std::string(9, '9')},
        {"tt_default_interid", std::string(9, '9')},
        {"tt_default_videoid", std::string(9, '9')},
        {"mi_default_appid", std::string(19, '9')},
        {"mi_default_banid", hex32},
        {"mi_default_interid", hex32},
        {"mi_default_videoid", hex32},
        {"nearme_app_secret", hex32},
        {"vivo_app_id", std::string(9, '9')},
        {"oppo_default_appid", std::string(8, '9')},
        {"oppo_default_banid", std::string(6, '9')},
        {"oppo_default_interid", std::string(6, '9')},
        {"oppo_default_videoid", std::string(6, '9')},
        {"vivo_default_mediaid", hex32},
        {"vivo_default_banid", hex32},
        {"vivo_default_interid", hex32},
        {"vivo_default_videoid", hex32},
    };
    ASSERT_TRUE(host::Config::shared().load(samplePath()));
    std::map<std::string, std::string> sample = sampleValues();
    host::ConfigTable ads = host::adDefaultIdTable();
    // Equal counts, together with a match for each expected key in the loop, leave no room for a
    // table key that adForms does not list. A new key has to be added to both.
    ASSERT_EQ(ads.size(), adForms.size());
    for (const auto& [key, form] : adForms) {
        EXPECT_TRUE(hasForm(ads[key], form)) << key << " = " << ads[key];
        // The table must pass the file's text through unchanged; the form alone would not show a
        // value filed under the wrong key of the same form.
        EXPECT_EQ(ads[key], sample[key]);
    }
    host::ConfigTable servers = host::parseServerTable();
    ASSERT_EQ(servers.size(), 4u);
    EXPECT_TRUE(hasForm(servers["parse_applicationId"], std::string(40, 'a')));
    EXPECT_TRUE(hasForm(servers["parse_clientKey"], std::string(40, 'a')));
    EXPECT_TRUE(isAddress(servers["parse_server"], "http://", "/parse/"));
    EXPECT_TRUE(isAddress(servers["tacker_server"], "https://", "/matomo.php"));
    // Lookups are case-sensitive, and a key of one table is not found in the other; each such miss
    // answers an empty string.
    EXPECT_EQ(host::lookUp(ads, "GAD_DEFAULT_BANID"), "");
    EXPECT_EQ(host::lookUp(ads, ""), "");
    EXPECT_EQ(host::lookUp(servers, "gad_default_banid"), "");
}

// No file: every lookup answers "", no link opens, and the log says so once.
TEST_F(ConfigTest, AMissingFileLeavesEverythingEmptyWithOneLogLine) {
    // `fresh` is never given a path by load, so it has to take this one from the environment. The
    // variable is set before the object exists, and the final 1 replaces a value inherited from
    // the shell.
    setenv("SWINGBERRY_CONFIG", dir().file("no-such.conf").c_str(), 1);
    host::Config fresh;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(fresh.get("gad_default_banid"), "");
    EXPECT_EQ(fresh.get("url_home"), "");
    EXPECT_EQ(fresh.keyOf(""), "");
    std::string logged = ::testing::internal::GetCapturedStderr();
    // Three lookups were made, so a count of one shows that the missing file is reported once and
    // not per lookup.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    EXPECT_NE(logged.find("no-such.conf"), std::string::npos);
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached
    // and the variable does not leak into later tests of the process.
    unsetenv("SWINGBERRY_CONFIG");

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(host::Config::shared().load(dir().file("no-such.conf")));
    for (const char* key : {host::link::kHome, host::link::kPrivacyCn, host::link::kTwitter}) {
        EXPECT_FALSE(host::openConfiguredURL(key));
    }
    for (const auto& [key, value] : host::adDefaultIdTable()) EXPECT_EQ(value, "") << key;
    for (const auto& [key, value] : host::parseServerTable()) EXPECT_EQ(value, "") << key;
    logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    // A link without a configured address leaves no event at all, not even one marked as unopened.
    EXPECT_TRUE(hostEvents().empty());
}

// A device or a FIFO named as the configuration is not read (it would never end): as if there were none.
TEST_F(ConfigTest, AnEndlessFileCountsAsMissing) {
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero has no end,
    // so a loader that tried to read either would hang this test instead of failing it.
    mkfifo(dir().file("fifo").c_str(), 0644);
    for (const std::string& path : {std::string("/dev/zero"), dir().file("fifo")}) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(host::Config::shared().load(path));
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(path + " (not a regular file)"),
                  std::string::npos);
        EXPECT_EQ(host::Config::shared().get("url_home"), "");
    }
}

// A bad line is skipped and named by its place only (its text may be a secret); the good lines count,
// whatever their line ends and with or without a byte-order mark.
TEST_F(ConfigTest, BadLinesAreSkippedAndEveryLineEndIsRead) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> badLines;
    };
    // Bad lines are numbered from 1. In the mixed case CR LF is one line end and the lone CR
    // closes an empty second line, which is not reported; the last line has no end at all. With
    // the byte-order mark, the first key must still read as url_home.
    const Case cases[] = {
        {"LF", "url_home = https://a.example\nsecret-without-equals\nparse_server = s\n", {2}},
        {"CR LF", "url_home = https://a.example\r\n= secret\r\nparse_server = s\r\n", {2}},
        {"CR", "url_home = https://a.example\rparse_server = s\r", {}},
        {"mixed", "url_home = https://a.example\r\n\rparse_server = s", {}},
        {"byte-order mark",
         "\xEF\xBB\xBFurl_home = https://a.example\nsecret\nsecret\nparse_server = s\n",
         {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = writeFile("deploy.conf", c.text);
        ::testing::internal::CaptureStderr();
        // A false result here does not mean that nothing was loaded: one bad line is enough for
        // it, and the good values are still expected below.
        EXPECT_EQ(host::Config::shared().load(path), c.badLines.empty());
        std::string logged = ::testing::internal::GetCapturedStderr();
        for (int line : c.badLines) {
            EXPECT_NE(
                logged.find(path + ":" + std::to_string(line) + ": malformed configuration line skipped"),
                std::string::npos)
                << logged;
        }
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), static_cast<long>(c.badLines.size()))
            << logged;
        // The bad line in each case contains this word, so one search shows that its text was not
        // copied into the log.
        EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
        EXPECT_EQ(host::Config::shared().get("url_home"), "https://a.example");
        EXPECT_EQ(host::Config::shared().get("parse_server"), "s");
    }
}

// Links are traced by their key; neither a configured value nor an address shows up in a trace or log line.
TEST_F(ConfigTest, NoConfiguredValueIsLoggedOrTraced) {
    std::map<std::string, std::string> sample = sampleValues();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(host::Config::shared().load(samplePath()));
    for (const char* key :
         {host::link::kHome, host::link::kHomeCn, host::link::kPrivacy, host::link::kPrivacyCn,
          host::link::kUserAgreementCn, host::link::kFacebook, host::link::kTwitter}) {
        // True tells that the key has an address, not that something opened: the trace records
        // "opened":false for the same calls.
        EXPECT_TRUE(host::openConfiguredURL(key)) << key;
    }
    host::openURLJNI("exurl_privacypolicy");
    host::adDefaultIdTable();
    host::parseServerTable();
    std::string logged = ::testing::internal::GetCapturedStderr();
    Events events = hostEvents();
    // Seven configured links and one direct call make eight events in call order, so building the
    // two tables adds none. Index 3 is kPrivacyCn, the fourth key of the list.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[3], "\"call\":\"openURL\",\"url\":\"url_privacy_cn\",\"opened\":false");
    EXPECT_EQ(events[7], "\"call\":\"openURL\",\"url\":\"exurl_privacypolicy\",\"opened\":false");
    // Read after hostEvents has closed the trace, so that the search covers everything written.
    std::string trace = dir().read("trace.jsonl");
    // An empty value would be found at position 0 of either text, so this check needs a sample in
    // which each key has a value.
    for (const auto& [key, value] : sample) {
        EXPECT_EQ(trace.find(value), std::string::npos) << key;
        EXPECT_EQ(logged.find(value), std::string::npos) << key;
    }
}

}  // namespace
