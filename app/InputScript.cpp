#include "app/InputScript.h"

#include <algorithm>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/TextNumbers.h"

namespace app {

namespace {

constexpr long LAST_FRAME = 1000000000L;

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool parseTouch(const std::vector<std::string>& words, InputEvent* event) {
    static const std::pair<const char*, InputEvent::Kind> phases[] = {
        {"down", InputEvent::Kind::TouchDown},
        {"move", InputEvent::Kind::TouchMove},
        {"up", InputEvent::Kind::TouchUp},
        {"cancel", InputEvent::Kind::TouchCancel}};
    auto phase = std::find_if(std::begin(phases), std::end(phases),
                              [&](const auto& entry) { return words[1] == entry.first; });
    long id = 0;
    if (phase == std::end(phases) || words.size() != 5 || !engine::parseInteger(words[2], 0, 1 << 30, &id))
        return false;
    event->kind = phase->second;
    event->touchId = int(id);
    return engine::parseFloat(words[3], &event->x) && engine::parseFloat(words[4], &event->y);
}

bool parseKey(const std::vector<std::string>& words, InputEvent* event) {
    if (words.size() != 4 || words[1] != "key" || words[3] != "back") return false;
    if (words[2] != "down" && words[2] != "up") return false;
    event->kind = words[2] == "down" ? InputEvent::Kind::BackDown : InputEvent::Kind::BackUp;
    return true;
}

bool parseAccel(const std::vector<std::string>& words, InputEvent* event) {
    if (words.size() != 4 || words[1] != "accel") return false;
    event->kind = InputEvent::Kind::Accel;
    return engine::parseFloat(words[2], &event->x) && engine::parseFloat(words[3], &event->y);
}

// What a line should look like, for the error message.
std::string expectedForm(const std::string& word) {
    if (word == "key") return "<frame> key down|up back";
    if (word == "accel") return "<frame> accel <ax> <ay>";
    if (word == "down" || word == "move" || word == "up" || word == "cancel") {
        return "<frame> " + word + " <id> <x> <y>";
    }
    return "<frame> down|move|up|cancel|key|accel ...";
}

bool parseLine(const std::vector<std::string>& words, InputEvent* event, std::string* problem) {
    if (words.size() < 2 || !engine::parseInteger(words[0], 0, LAST_FRAME, &event->frame)) {
        *problem = "expected " + expectedForm(words.size() > 1 ? words[1] : "");
        return false;
    }
    if (parseTouch(words, event) || parseKey(words, event) || parseAccel(words, event)) return true;
    *problem = "expected " + expectedForm(words[1]);
    return false;
}

}  // namespace

InputScriptResult parseInputScript(const std::string& text, const std::string& fileName) {
    InputScriptResult result;
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        InputEvent event;
        std::string problem;
        if (!parseLine(words, &event, &problem)) {
            result.error = fileName + ":" + std::to_string(lineNumber) + ": " + problem;
            return result;
        }
        result.events.push_back(event);
    }
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    result.ok = true;
    return result;
}

InputScriptResult loadInputScript(const std::string& path) {
    std::string text;
    std::string problem;
    if (!engine::FileUtils::getInstance()->readRegularFile(path, MAX_SCRIPT_BYTES, &text, &problem)) {
        InputScriptResult result;
        result.error = path + ": can not read the input script (" + problem + ")";
        return result;
    }
    return parseInputScript(text, path);
}

}  // namespace app
