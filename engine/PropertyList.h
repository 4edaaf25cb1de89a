#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One value of an Apple XML property list.
class PlistValue {
  public:
    enum class Type { NONE, DICT, ARRAY, STRING, REAL, INTEGER, BOOLEAN, DATA };

    Type getType() const { return type_; }
    bool isNone() const { return type_ == Type::NONE; }
    bool isDict() const { return type_ == Type::DICT; }
    bool isArray() const { return type_ == Type::ARRAY; }

    // Numbers and booleans convert into one another; strings that hold a number convert too.
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    long long asInteger(long long fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // Strings as they are, numbers in their written form; "" otherwise. DATA: the decoded bytes.
    const std::string& asString() const { return text_; }

    // Dictionary members; a missing key gives a NONE value.
    const PlistValue& operator[](const std::string& key) const;
    bool has(const std::string& key) const;
    const std::map<std::string, PlistValue>& members() const { return dict_; }
    // Array items.
    const std::vector<PlistValue>& items() const { return array_; }
    std::size_t size() const { return type_ == Type::DICT ? dict_.size() : array_.size(); }

    static PlistValue makeString(Type type, const std::string& text);
    static PlistValue makeBool(bool value);
    static PlistValue makeDict(std::map<std::string, PlistValue> members);
    static PlistValue makeArray(std::vector<PlistValue> items);

  private:
    Type type_ = Type::NONE;
    std::string text_;
    bool boolean_ = false;
    std::map<std::string, PlistValue> dict_;
    std::vector<PlistValue> array_;
};

// Reads an XML property list; false (and a log line) when the text is not one.
bool parsePropertyList(const std::string& xml, PlistValue* root);
// A package file (through the search path) read and parsed.
bool loadPropertyListFile(const std::string& file, PlistValue* root);

// The numbers of a plist string in order: "{{1,2},{3,4}}" -> 1 2 3 4.
std::vector<float> parsePlistNumbers(const std::string& text);

}  // namespace engine
