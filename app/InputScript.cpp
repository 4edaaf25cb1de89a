/*
 * Turns the text of an input script into events sorted by frame. Each line goes through wordsOf(),
 * which drops comments, then formOf(), which picks the expected fields by the second word, and
 * faultOf(), which tests the words against them. Only a line without fault is converted, so
 * kindOf() and the number parsing rely on words that were already tested. The first faulty line
 * ends the parse with ok still false. declaredPassFrame() works on the raw text instead, because
 * its mark sits in a comment.
 */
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

// Same order as touches in kindOf(), which uses the position found here as its index.
const char* const TOUCH_PHASES[] = {"down", "move", "up", "cancel"};

bool isFrame(const std::string& word) {
    long frame = 0;
    return engine::parseInteger(word, 0, LAST_FRAME, &frame);
}
bool isTouchId(const std::string& word) {
    long id = 0;
    // The limit fits an int, so parseLine() can narrow the id without loss.
    return engine::parseInteger(word, 0, 1 << 30, &id);
}
bool isNumber(const std::string& word) {
    float number = 0;
    return engine::parseFloat(word, &number);
}
bool isKeyPhase(const std::string& word) {
    return word == "down" || word == "up";
}
bool isBack(const std::string& word) {
    return word == "back";
}
// For the event word, which formOf() has already matched; its field keeps form positions in step
// with word positions.
bool isAnything(const std::string&) {
    return true;
}

// One field of a line's form: its name in messages and what it accepts.
struct Field {
    std::string name;
    bool (*accepts)(const std::string& word);
};

// The form of a line whose event word is `kind`; empty for no event.
std::vector<Field> formOf(const std::string& kind) {
    if (std::find(std::begin(TOUCH_PHASES), std::end(TOUCH_PHASES), kind) != std::end(TOUCH_PHASES)) {
        return {{"<frame>", isFrame},
                {kind, isAnything},
                {"<id>", isTouchId},
                {"<x>", isNumber},
                {"<y>", isNumber}};
    }
    if (kind == "key")
        return {{"<frame>", isFrame}, {kind, isAnything}, {"down|up", isKeyPhase}, {"back", isBack}};
    if (kind == "accel")
        return {{"<frame>", isFrame}, {kind, isAnything}, {"<ax>", isNumber}, {"<ay>", isNumber}};
    return {};
}

// What is wrong with the line, naming the field at fault; "" when it has the form.
std::string faultOf(const std::vector<std::string>& words, const std::vector<Field>& form) {
    std::string expected = "expected";
    for (const Field& field : form) expected += " " + field.name;
    if (form.empty()) {
        expected += " <frame> down|move|up|cancel|key|accel ...: ";
        return expected + (words.size() < 2 ? "the event is missing" : "'" + words[1] + "' is no event");
    }
    // Stops at the first fault from the left: "5 down 0 10" passes four fields and is reported for
    // its missing y.
    for (size_t i = 0; i < form.size(); ++i) {
        if (i >= words.size()) return expected + ": " + form[i].name + " is missing";
        if (!form[i].accepts(words[i])) return expected + ": " + form[i].name + " is '" + words[i] + "'";
    }
    if (words.size() > form.size()) return expected + ": '" + words[form.size()] + "' is one word too many";
    return "";
}

// Needs words that passed faultOf(): any other event word would index past the end of touches.
InputEvent::Kind kindOf(const std::vector<std::string>& words) {
    if (words[1] == "accel") return InputEvent::Kind::Accel;
    if (words[1] == "key") return words[2] == "down" ? InputEvent::Kind::BackDown : InputEvent::Kind::BackUp;
    static const InputEvent::Kind touches[] = {InputEvent::Kind::TouchDown, InputEvent::Kind::TouchMove,
                                               InputEvent::Kind::TouchUp, InputEvent::Kind::TouchCancel};
    return touches[std::find(std::begin(TOUCH_PHASES), std::end(TOUCH_PHASES), words[1]) -
                   std::begin(TOUCH_PHASES)];
}

bool parseLine(const std::vector<std::string>& words, InputEvent* event, std::string* problem) {
    *problem = faultOf(words, formOf(words.size() > 1 ? words[1] : ""));
    if (!problem->empty()) return false;
    // The result is not checked because isFrame() accepted the same word with the same limits; the
    // other conversions below rely on their field tests in the same way.
    engine::parseInteger(words[0], 0, LAST_FRAME, &event->frame);
    event->kind = kindOf(words);
    // An accelerometer event leaves touchId at 0, and a back event leaves x and y at 0 as well.
    if (event->kind == InputEvent::Kind::Accel) {
        engine::parseFloat(words[2], &event->x);
        engine::parseFloat(words[3], &event->y);
    } else if (event->kind != InputEvent::Kind::BackDown && event->kind != InputEvent::Kind::BackUp) {
        long id = 0;
        engine::parseInteger(words[2], 0, 1 << 30, &id);
        event->touchId = static_cast<int>(id);
        engine::parseFloat(words[3], &event->x);
        engine::parseFloat(words[4], &event->y);
    }
    return true;
}

}  // namespace

InputScriptResult parseInputScript(const std::string& text, const std::string& fileName) {
    InputScriptResult result;
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number in a message matches the file.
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
    // Lines may come in any frame order; a stable sort keeps a down ahead of an up written after
    // it for the same frame.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    result.ok = true;
    return result;
}

long declaredPassFrame(const std::string& text) {
    const size_t at = text.find(PASS_MARK);
    if (at == std::string::npos) return -1;
    const size_t start = at + PASS_MARK.size();
    long frame = -1;
    // When the mark is on a last line without a newline, the count becomes huge and substr() stops
    // at the end of the text.
    const std::string number = text.substr(start, text.find('\n', start) - start);
    // A number that does not parse, or exceeds 67108864 (MAX_SCRIPT_BYTES), gives -1 just like a
    // missing mark.
    return engine::parseInteger(number, 0, MAX_SCRIPT_BYTES, &frame) ? frame : -1;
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
