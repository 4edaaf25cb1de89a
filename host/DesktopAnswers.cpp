/*
 * Reads the desktop host's answer file into one list of answers per call and code, and hands them
 * out on demand. load() empties the store, splits the text into pairs, then checks each key and
 * expands its list into a vector. next() walks that vector with a cursor kept in the same shared
 * object, so asking changes state, while packageName() just reads. A load that fails leaves the
 * store empty.
 */
#include "host/DesktopAnswers.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextNumbers.h"
#include "host/KeyValueFile.h"

namespace host {
namespace {

constexpr long kMaxRepeat = 1000000;

// `left`: how many more answers the whole file may still hold.
bool parseAnswers(const std::string& text, std::vector<int>* answers, size_t* left) {
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        size_t star = item.find('*');
        long value = 0;
        long repeat = 1;
        if (!engine::parseInteger(trimSpaces(item.substr(0, star)), INT32_MIN, INT32_MAX, &value))
            return false;
        if (star != std::string::npos &&
            !engine::parseInteger(trimSpaces(item.substr(star + 1)), 1, kMaxRepeat, &repeat)) {
            return false;
        }
        // Tested before the insert, so a refused count is not expanded first. The budget is shared
        // by all keys of the file: "0*300, 3" takes 300 and then 1, leaving 999699 for the rest.
        if (static_cast<size_t>(repeat) > *left) return false;
        *left -= static_cast<size_t>(repeat);
        answers->insert(answers->end(), static_cast<size_t>(repeat), static_cast<int>(value));
    }
    // std::getline yields no item after a closing comma, so "0,3," would pass without the second
    // test; the first refuses an empty value and keeps back() off an empty string.
    return !answers->empty() && text.back() != ',';
}

// "geneAD.9" -> true for a known call with a whole-number code.
bool isAnswerKey(const std::string& key) {
    size_t dot = key.find('.');
    std::string call = key.substr(0, dot);
    long code = 0;
    return (call == "geneAD" || call == "hasGS") && dot != std::string::npos &&
           engine::parseInteger(key.substr(dot + 1), INT32_MIN, INT32_MAX, &code);
}

}  // namespace

DesktopAnswers& DesktopAnswers::shared() {
    static DesktopAnswers instance;
    return instance;
}

void DesktopAnswers::clear() {
    sequences_.clear();
    packageName_.clear();
    hasPackageName_ = false;
}

bool DesktopAnswers::load(const std::string& path) {
    clear();
    std::string text;
    std::string problem;
    if (!engine::FileUtils::getInstance()->readRegularFile(path, MAX_ANSWERS_FILE_BYTES, &text, &problem)) {
        engine::logError("can not open host answers %s (%s)", path.c_str(), problem.c_str());
        return false;
    }
    size_t left = MAX_ANSWERS;
    KeyValueFile file = parseKeyValueText(text);
    if (file.badLine != 0) {
        engine::logError("%s:%d: expected key = value", path.c_str(), file.badLine);
        return false;
    }
    // The map is walked in key order, so with several wrong keys the one logged is the first by
    // name, not by line.
    for (const auto& [key, value] : file.values) {
        int line = file.lines[key];
        if (key == "package") {
            packageName_ = value;
            // Tells an empty package name given in the file from none given.
            hasPackageName_ = true;
        } else if (!isAnswerKey(key)) {
            engine::logError("%s:%d: unknown key %s (package, geneAD.<code> or hasGS.<code>)", path.c_str(),
                             line, key.c_str());
            // Pairs handled before this one are already stored and must go too.
            clear();
            return false;
        } else if (!parseAnswers(value, &sequences_[key].answers, &left)) {
            engine::logError("%s:%d: %s wants whole numbers like \"0*300, 3\", at most %zu answers in all",
                             path.c_str(), line, key.c_str(), MAX_ANSWERS);
            clear();
            return false;
        }
    }
    return true;
}

bool DesktopAnswers::next(const std::string& call, int code, int* answer) {
    auto found = sequences_.find(call + "." + std::to_string(code));
    if (found == sequences_.end()) return false;
    Sequence& sequence = found->second;
    // Lists are never empty after a successful load, so size() - 1 cannot wrap. With "0*300, 3"
    // the cursor stops at 301 and index 300, the 3, keeps answering.
    size_t index = sequence.taken < sequence.answers.size() ? sequence.taken++ : sequence.answers.size() - 1;
    *answer = sequence.answers[index];
    return true;
}

bool DesktopAnswers::packageName(std::string* name) const {
    if (hasPackageName_) *name = packageName_;
    return hasPackageName_;
}

}  // namespace host
