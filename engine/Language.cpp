/*
 * Maps a two-letter language code to the engine's language value by searching a small fixed table.
 */
#include "engine/Language.h"

#include <utility>

namespace engine {

LanguageType languageFromCode(const std::string& code, LanguageType fallback) {
    static const std::pair<const char*, LanguageType> codes[] = {
        {"en", LanguageType::ENGLISH}, {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
        {"de", LanguageType::GERMAN},  {"it", LanguageType::ITALIAN},    {"ja", LanguageType::JAPANESE},
        {"ko", LanguageType::KOREAN},  {"pt", LanguageType::PORTUGUESE}, {"ru", LanguageType::RUSSIAN},
        {"es", LanguageType::SPANISH}};
    // The match is exact and case-sensitive, so "EN" or "en-US" gives the fallback.
    for (const auto& known : codes) {
        if (code == known.first) return known.second;
    }
    return fallback;
}

}  // namespace engine
