/*
 * Parses level text line by line and stops at the first error, which it reports with its line and
 * field. A Reader holds the state for one text: the result, the current place for messages, and
 * the kind of each numbered item, against which references are checked. Operations and their
 * fields come from a table of specs, so the code here knows only the types of field. A line joins
 * the level only after all its fields and the object limits have passed.
 */
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "levels/LevelFile.h"
#include "levels/LevelOperations.h"

namespace {

const char* const HEADER = "swingberry-level 1";

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// A plain decimal number (digits, one point, sign, exponent); no hex, inf or nan.
bool readNumber(const std::string& text, float* value) {
    // The letters of hex, inf and nan are refused here, since strtof would accept them.
    if (text.empty() || text.find_first_not_of("0123456789.+-eE") != std::string::npos) return false;
    char* end = nullptr;
    *value = std::strtof(text.c_str(), &end);
    // The whole word must be used up, so 1.2.3 fails, and so does 1e99, which overflows to
    // infinity.
    return end == text.c_str() + text.size() && std::isfinite(*value);
}

std::string shown(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Serves a single text: the counters and items are not reset between runs.
class Reader {
  public:
    LevelParseResult run(const std::string& text);

  private:
    bool fail(const std::string& what);
    bool readLine(const std::string& line);
    bool readField(const FieldSpec& field, const std::vector<std::string>& words, size_t* next,
                   std::vector<float>* values);
    bool readValue(const FieldSpec& field, const std::string& word, float* value);
    bool checkReference(const FieldSpec& field, float value);
    bool count(Makes makes);

    LevelParseResult result_;
    int lineNumber_ = 0;
    std::string field_;
    // What each item placed, by item number - 1.
    std::vector<Makes> items_;
    int heroes_ = 0;
    int destinations_ = 0;
    bool background_ = false;
};

// Returns false so that a caller can record the error and leave in one statement. Before the first
// line is read, lineNumber_ is 0 and the message stands without a place.
bool Reader::fail(const std::string& what) {
    result_.ok = false;
    const std::string where = "line " + std::to_string(lineNumber_) + (field_.empty() ? "" : ", " + field_);
    result_.error = lineNumber_ == 0 ? what : where + ": " + what;
    return false;
}

LevelParseResult Reader::run(const std::string& text) {
    result_.ok = true;
    if (text.size() > levelLimits::FILE_BYTES) {
        fail("the level is " + std::to_string(text.size()) + " bytes, more than " +
             std::to_string(levelLimits::FILE_BYTES));
        return result_;
    }
    std::istringstream in(text);
    std::string line;
    // ok is tested before the next line is read, so the number and field of the first error stay
    // as they were.
    while (result_.ok && std::getline(in, line)) {
        ++lineNumber_;
        field_.clear();
        // Lines ending in CR LF keep the CR after getline, which would spoil the header
        // comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > levelLimits::LINE_CHARS) {
            fail("longer than " + std::to_string(levelLimits::LINE_CHARS) + " characters");
        } else if (lineNumber_ == 1) {
            if (line != HEADER) fail(std::string("the first line must be '") + HEADER + "'");
        } else {
            // The return value is not needed here, as fail has already cleared ok.
            readLine(line);
        }
    }
    if (result_.ok && lineNumber_ == 0)
        fail(std::string("the level is empty; it starts with '") + HEADER + "'");
    return result_;
}

bool Reader::readLine(const std::string& line) {
    const std::vector<std::string> words = wordsOf(line);
    // Blank lines and comments are skipped but still counted, so error messages match the line
    // numbers an editor shows.
    if (words.empty() || words[0][0] == '#') return true;
    const OperationSpec* operation = findOperation(words[0]);
    if (!operation) return fail("unknown operation '" + words[0].substr(0, 40) + "'");
    // One word for the operation, one for each value and one more for each keyword. The line
    // addNail2 0.5 0.3 travel 64 vertical period 4 has 8 words for 5 values.
    size_t wanted = 1;
    for (const FieldSpec& field : operation->fields) wanted += field.keyword ? 2 : 1;
    // An exact count, because readField takes words by index without checking for the end.
    if (words.size() != wanted) {
        return fail(words[0] + " takes " + std::to_string(wanted - 1) + " words (" +
                    fieldsSynopsis(*operation) + "), not " + std::to_string(words.size() - 1));
    }
    LevelLine parsed{operation->name, {}};
    size_t next = 1;
    for (const FieldSpec& field : operation->fields) {
        field_ = std::string("field ") + field.name;
        if (!readField(field, words, &next, &parsed.values)) return false;
    }
    field_.clear();
    // exchange returns the old flag while setting it: the first background line passes and the
    // second fails.
    if (parsed.operation == "background" && std::exchange(background_, true)) {
        return fail("a second background line");
    }
    // Runs after the fields, so a reference on this line sees only the items before it and cannot
    // name the line itself.
    if (!count(operation->makes)) return false;
    result_.level.lines.push_back(std::move(parsed));
    return true;
}

bool Reader::readField(const FieldSpec& field, const std::vector<std::string>& words, size_t* next,
                       std::vector<float>* values) {
    // The keyword is only compared and never stored; next then stands on the value that follows
    // it.
    if (field.keyword && words[(*next)++] != field.keyword) {
        return fail(std::string("expected the word '") + field.keyword + "', found '" +
                    words[*next - 1].substr(0, 40) + "'");
    }
    float value = 0;
    if (!readValue(field, words[(*next)++], &value)) return false;
    values->push_back(value);
    return true;
}

bool Reader::readValue(const FieldSpec& field, const std::string& word, float* value) {
    // Cut to 40 characters to keep error messages short.
    const std::string quoted = "'" + word.substr(0, 40) + "'";
    if (field.type == FieldType::Choice) {
        if (word != field.choices[0] && word != field.choices[1]) {
            return fail(std::string("wants ") + field.choices[0] + " or " + field.choices[1] + ", not " +
                        quoted);
        }
        *value = word == field.choices[0] ? 1.0f : 0.0f;
        return true;
    }
    if (!readNumber(word, value)) return fail(quoted + " is not a number");
    // Choices have already returned, so this covers counts, kinds and references alike.
    const bool whole = field.type != FieldType::Fraction && field.type != FieldType::Number;
    if (whole && *value != std::floor(*value)) return fail(quoted + " is not a whole number");
    if (field.type == FieldType::RopePointRef || field.type == FieldType::HeroRef) {
        // References leave before the range check: their limit is the number of items placed so
        // far, not the field's min and max.
        return checkReference(field, *value);
    }
    if (*value < field.min || *value > field.max) {
        const char* what =
            field.type == FieldType::Fraction ? " is outside the frame (0 to 1)" : " is out of range";
        return fail(quoted + what +
                    (field.type == FieldType::Fraction
                         ? ""
                         : " (" + shown(field.min) + " to " + shown(field.max) + ")"));
    }
    if (!field.allowed.empty()) {
        bool found = false;
        std::string list;
        for (int allowed : field.allowed) {
            // The loop goes on after a match because it also builds the list for the message.
            found = found || float(allowed) == *value;
            list += (list.empty() ? "" : " or ") + std::to_string(allowed);
        }
        if (!found) return fail("wants " + list + ", not " + quoted);
    }
    return true;
}

bool Reader::checkReference(const FieldSpec& field, float value) {
    const bool hero = field.type == FieldType::HeroRef;
    const Makes wanted = hero ? Makes::Hero : Makes::RopePoint;
    const bool known = value >= 1 && value <= float(items_.size());
    // The range test comes first and guards the index. With a rope point as item 1 and a hero as
    // item 2, a rope from 1 to 2 passes, while from 2 fails because item 2 is of the wrong kind.
    if (!known || items_[size_t(value) - 1] != wanted) {
        return fail("item " + shown(value) + " is not " + (hero ? "a hero" : "a rope point") +
                    " placed before this line");
    }
    return true;
}

// Gives a placing line its item number by adding its kind to items_, provided that the limits on
// objects, heroes and destinations still hold.
bool Reader::count(Makes makes) {
    if (makes == Makes::Nothing) {
        // Lines that place nothing take no number and do not count towards the limit.
        return true;
    }
    if (items_.size() >= size_t(levelLimits::ITEMS)) {
        return fail("more than " + std::to_string(levelLimits::ITEMS) + " placed objects");
    }
    if (makes == Makes::Hero && ++heroes_ > levelLimits::HEROES) {
        return fail("more than " + std::to_string(levelLimits::HEROES) + " heroes");
    }
    if (makes == Makes::Destination && ++destinations_ > levelLimits::DESTINATIONS) {
        return fail("a second destination");
    }
    items_.push_back(makes);
    return true;
}

}  // namespace

LevelParseResult parseLevelFile(const std::string& text) {
    // A new Reader for each call, so no state passes from one text to the next.
    return Reader().run(text);
}

int backgroundOf(const LevelFile& level) {
    // Stays 1 when no line names a background. The parser admits one such line at most; in a level
    // put together elsewhere the last one counts.
    int background = 1;
    for (const LevelLine& line : level.lines)
        if (line.operation == "background") background = int(line.values[0]);
    return background;
}
