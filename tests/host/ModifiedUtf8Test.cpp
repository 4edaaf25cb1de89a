#include <gtest/gtest.h>

#include "host/ModifiedUtf8.h"

namespace {

TEST(ModifiedUtf8, FourByteCharactersBecomeSurrogatesAndBrokenBytesTheReplacement) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string utf8;
        std::string modified;
    };
    const Case cases[] = {
        {"ca-app-pub-1/2", "ca-app-pub-1/2"},
        {"Grüße 关于 €", "Grüße 关于 €"},
        {std::string("a\0b", 3),
         "a\xC0\x80"
         "b"},
        {"\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},           // U+1F600
        {"\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},           // U+10FFFF
        {"\xFF", replacement},                                      // no lead byte
        {"x\x80y", "x" + replacement + "y"},                        // stray continuation byte
        {"\xE2\x82", replacement + replacement},                    // cut short at the end
        {"\xE2\x82z", replacement + replacement + "z"},             // cut short by a new character
        {"\xC0\xAF", replacement + replacement},                    // overlong '/'
        {"\xE0\x80\xAF", replacement + replacement + replacement},  // overlong '/' in three bytes
        {"\xED\xA0\x80", replacement + replacement + replacement},  // an encoded surrogate
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(host::toModifiedUtf8(c.utf8), c.modified) << c.utf8;
}

}  // namespace
