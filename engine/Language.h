#pragma once

#include <string>

namespace engine {

// A device language.
enum class LanguageType {
    ENGLISH,
    CHINESE,
    FRENCH,
    GERMAN,
    ITALIAN,
    JAPANESE,
    KOREAN,
    PORTUGUESE,
    RUSSIAN,
    SPANISH
};

// The language of an ISO 639-1 code ("en", "zh"...); `fallback` for a code of none of them.
LanguageType languageFromCode(const std::string& code, LanguageType fallback);

}  // namespace engine
