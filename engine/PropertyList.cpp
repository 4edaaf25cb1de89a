/*
 * Reads Apple XML property lists into a tree of PlistValue and converts the values on request.
 * loadPropertyListFile fetches the text, parsePropertyList finds the top element, and parseElement
 * builds the tree, calling itself through parseDict and parseArray for nested containers. Numbers
 * stay in their written form until an as... method is called, so a malformed one shows up there as
 * the fallback and not as a parse error. Lookups of missing keys also end in the fallback, which
 * lets callers read optional keys without testing for them.
 */
#include "engine/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
// One shared empty value, so operator[] can return a reference even when the key is missing.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

// Accepts a leading number and ignores what follows: "12px" gives 12, "px" gives false.
bool parseNumber(const std::string& text, double* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end != text.c_str();
}

// A double as the nearest float there is (a conversion beyond the float range is undefined).
float floatInRange(double number) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -LARGEST, LARGEST));
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Whitespace and line breaks inside <data> are skipped; decoding stops at '='.
std::string decodeBase64(const char* text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char* p = text; *p && *p != '='; ++p) {
        int digit = base64Digit(*p);
        if (digit < 0) continue;
        // Six bits enter at the low end and a byte leaves once eight are waiting. For "TWFu" the
        // digits 19 and 22 make 1238 with count 12; shifting right by the 4 bits left over gives
        // 77, 'M'. Older bits stay above and are masked off, and fewer than eight bits at the end
        // are dropped.
        bits = (bits << 6) | unsigned(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += char((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

// Declared ahead because containers and their elements parse each other recursively.
PlistValue parseElement(const tinyxml2::XMLElement* element);

PlistValue parseDict(const tinyxml2::XMLElement* element) {
    std::map<std::string, PlistValue> members;
    for (const tinyxml2::XMLElement* key = element->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        // A key directly followed by another key, or by nothing, has no value and is left out.
        // Otherwise the second key would be taken as the first one's value. When a key is
        // repeated, the later value replaces the earlier.
        if (!value || std::strcmp(value->Name(), "key") == 0) continue;
        members[key->GetText() ? key->GetText() : ""] = parseElement(value);
    }
    return PlistValue::makeDict(std::move(members));
}

PlistValue parseArray(const tinyxml2::XMLElement* element) {
    std::vector<PlistValue> items;
    for (const tinyxml2::XMLElement* item = element->FirstChildElement(); item;
         item = item->NextSiblingElement()) {
        items.push_back(parseElement(item));
    }
    return PlistValue::makeArray(std::move(items));
}

PlistValue parseElement(const tinyxml2::XMLElement* element) {
    const char* name = element->Name();
    // GetText gives null for an empty element, which the code below could not turn into a string.
    const char* text = element->GetText() ? element->GetText() : "";
    if (std::strcmp(name, "dict") == 0) return parseDict(element);
    if (std::strcmp(name, "array") == 0) return parseArray(element);
    if (std::strcmp(name, "true") == 0) return PlistValue::makeBool(true);
    if (std::strcmp(name, "false") == 0) return PlistValue::makeBool(false);
    if (std::strcmp(name, "real") == 0) return PlistValue::makeString(PlistValue::Type::REAL, text);
    if (std::strcmp(name, "integer") == 0) return PlistValue::makeString(PlistValue::Type::INTEGER, text);
    if (std::strcmp(name, "data") == 0)
        return PlistValue::makeString(PlistValue::Type::DATA, decodeBase64(text));
    // Elements with an unknown name are kept as strings too.
    return PlistValue::makeString(PlistValue::Type::STRING, text);
}
}  // namespace

PlistValue PlistValue::makeString(Type type, const std::string& text) {
    PlistValue value;
    value.type_ = type;
    value.text_ = text;
    return value;
}

PlistValue PlistValue::makeBool(bool flag) {
    PlistValue value;
    value.type_ = Type::BOOLEAN;
    value.boolean_ = flag;
    // The text is set as well, so asString works on booleans.
    value.text_ = flag ? "true" : "false";
    return value;
}

PlistValue PlistValue::makeDict(std::map<std::string, PlistValue> members) {
    PlistValue value;
    value.type_ = Type::DICT;
    value.dict_ = std::move(members);
    return value;
}

PlistValue PlistValue::makeArray(std::vector<PlistValue> items) {
    PlistValue value;
    value.type_ = Type::ARRAY;
    value.array_ = std::move(items);
    return value;
}

// NaN and infinity are no value a file can mean: they give the fallback.
double PlistValue::asDouble(double fallback) const {
    // Booleans go first because their text, "true" or "false", is no number. Dictionaries, arrays
    // and NONE have empty text and so give the fallback. DATA is refused by type, since decoded
    // bytes might happen to look like digits.
    if (type_ == Type::BOOLEAN) return boolean_ ? 1 : 0;
    double number = 0;
    if (type_ == Type::DATA || !parseNumber(text_, &number) || !std::isfinite(number)) return fallback;
    return number;
}

float PlistValue::asFloat(float fallback) const {
    return floatInRange(asDouble(fallback));
}

// Integers beyond the range (written as such or as reals) are taken as its nearest end.
long long PlistValue::asInteger(long long fallback) const {
    // Read as an integer directly because a double holds whole numbers exactly only up to 2^53:
    // 9007199254740993 would lose its last digit. strtoll itself stops at the ends of the range.
    // Other types go through asDouble and lose their fraction, so 12.7 gives 12 and -12.7 gives
    // -12.
    if (type_ == Type::INTEGER) {
        char* end = nullptr;
        long long number = std::strtoll(text_.c_str(), &end, 10);
        if (end != text_.c_str()) return number;
    }
    double number = asDouble(static_cast<double>(fallback));
    // 2^63: the first double past the range, either way.
    constexpr double BEYOND = 9223372036854775808.0;
    // Both ends are tested before the cast, which is undefined for a double outside the range.
    if (number >= BEYOND) return std::numeric_limits<long long>::max();
    if (number <= -BEYOND) return std::numeric_limits<long long>::min();
    return static_cast<long long>(number);
}

int PlistValue::asInt(int fallback) const {
    // Clamped, not wrapped: 3000000000 gives 2147483647.
    long long number = asInteger(fallback);
    return static_cast<int>(
        std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool PlistValue::asBool(bool fallback) const {
    if (type_ == Type::BOOLEAN) return boolean_;
    // The words count only in strings and in exactly this spelling. Other text is tried as a
    // number, so "1" is true, "0.0" false and "maybe" the fallback.
    if (type_ == Type::STRING && (text_ == "true" || text_ == "YES")) return true;
    if (type_ == Type::STRING && (text_ == "false" || text_ == "NO")) return false;
    double number = 0;
    if (type_ == Type::DATA || !parseNumber(text_, &number)) return fallback;
    return number != 0;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // Values that are not dictionaries have no members, so a lookup in them gives NONE as well,
    // and chained lookups need no checks between steps.
    auto found = dict_.find(key);
    return found == dict_.end() ? noneValue() : found->second;
}

bool PlistValue::has(const std::string& key) const {
    return dict_.count(key) != 0;
}

bool parsePropertyList(const std::string& xml, PlistValue* root) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        logError("PropertyList: not XML (%s)", document.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
    // Only the first element inside plist is read. root is assigned after the checks, so a failure
    // here leaves it as it was.
    const tinyxml2::XMLElement* top = plist ? plist->FirstChildElement() : nullptr;
    if (!top) {
        logError("PropertyList: no plist element");
        return false;
    }
    *root = parseElement(top);
    return true;
}

bool loadPropertyListFile(const std::string& file, PlistValue* root) {
    std::string text;
    if (!FileUtils::getInstance()->getPackageFile(file, &text)) {
        logError("can not open file %s", file.c_str());
        return false;
    }
    return parsePropertyList(text, root);
}

std::vector<float> parsePlistNumbers(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            double number = std::strtod(p, &end);
            // A lone sign or dot starts no number and strtod does not advance; stepping over it
            // keeps the loop from standing still.
            if (end == p) {
                ++p;
                continue;
            }
            // An overflowing number such as 1e999 becomes 0 instead of being dropped, so the
            // numbers after it keep their positions.
            numbers.push_back(std::isfinite(number) ? floatInRange(number) : 0.0f);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

}  // namespace engine
