#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "InstalledTree.h"
#include "app/CommandLine.h"

namespace {

// Every option of --help has its entry in the manual page (written there as \-\-name).
TEST(ManualPage, ListsEveryOption) {
    std::string page = TempDir::readPath(installed::sourceDir() + "/packaging/swingberry.6");
    ASSERT_FALSE(page.empty());
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    const std::string usage = app::usageText();
    const std::regex option("--[a-z][a-z-]*");
    int options = 0;
    for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it, ++options) {
        EXPECT_TRUE(std::regex_search(page, std::regex("\n\\.B[IR]? " + it->str() + "[ \n]")))
            << it->str() << " is missing from packaging/swingberry.6";
    }
    EXPECT_GE(options, 15);
}

}  // namespace
