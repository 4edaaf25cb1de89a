/*
 * Turns the argument list into a CommandLineResult: options to run with, a text to print, or one
 * error line. parseCommandLine() builds a Parser whose run() looks up each flag in a table of
 * handlers, and a handler takes the values that follow its flag and stores them in
 * result_.options. The action in result_ is also the loop's stop signal, so the first failure,
 * --help or --version ends parsing and later arguments are not looked at. Input files are
 * test-read and output directories checked along the way. The one check that spans several flags,
 * requested frames against --frames, waits until the arguments are used up.
 */
#include "app/CommandLine.h"

#include <unistd.h>

#include <functional>
#include <map>

#include "app/InputScript.h"
#include "app/Version.h"
#include "engine/FileUtils.h"
#include "engine/TextNumbers.h"
#include "host/DesktopAnswers.h"

namespace app {

namespace {

// The names --screen accepts, compared exactly. The error text in takeScreen() and the text of
// usageText() repeat the list by hand, so a new name has to be added there too.
const char* const SCREENS[] = {"splash", "menu", "chapters", "shop", "about", "complete", "levels", "editor"};
// Upper bound for both --level and --export-level; usageText() spells the number out separately.
constexpr int LAST_LEVEL = 48;
constexpr int LARGEST_WINDOW_SIDE = 16384;
// Bounds --frames as well as the frame of --screenshot and --state. It fits a 32-bit long with
// room for the closing frame that FrameHooks adds to the limit.
constexpr long LAST_FRAME = 1000000000L;
// 1 << 20 is 1048576 bytes, the most a --level-file may hold.
constexpr size_t MAX_LEVEL_FILE_BYTES = 1 << 20;

// "" when a file could be written at `path`, else what stands in the way.
std::string writableFileProblem(const std::string& path) {
    // Tested first, because a path without a slash is taken to lie in "." and an empty one would
    // pass. Callers put the result straight after the flag, hence the leading space here and the
    // leading colon below.
    if (path.empty()) return " needs a file name";
    size_t slash = path.rfind('/');
    // "out/a.json" gives "out" and "a.json" gives ".". "/a.json" needs its own case, since the
    // part before its slash is empty.
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // Only the directory is tested. Nothing is opened or created, so the later write can still
    // fail and has to be checked where it happens.
    if (!engine::FileUtils::getInstance()->isDirectoryExist(dir) || access(dir.c_str(), W_OK) != 0) {
        return ": can not write into directory " + dir;
    }
    return "";
}

// Good for one run. It keeps a reference to the arguments, so the vector must outlive the parser;
// parseCommandLine() ensures this by using a temporary within the call.
class Parser {
  public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    CommandLineResult run();

  private:
    using Handler = std::function<bool(Parser&)>;
    static const std::map<std::string, Handler>& handlers();

    bool fail(const std::string& message);
    // The value after the current flag; fails when there is none.
    bool takeValue(std::string* value);
    bool takeInteger(long min, long max, long* value);
    bool takeReadableFile(std::string* path, size_t maxBytes);
    void checkFramesReached();
    bool takeWritableFile(std::string* path);
    bool takeFrameFile(std::vector<FrameFile>* files);
    bool takeWindow();
    bool takeScreen();
    bool takeLanguage();
    bool takeDataDir();
    bool takeResources();
    bool takeLogLevel();
    bool takeExportLevel();
    bool print(const std::string& text);

    const std::vector<std::string>& args_;
    // Index of the first argument not yet used. Both run() and takeValue() move it on, so a
    // handler that takes two values simply calls twice.
    size_t next_ = 0;
    // The flag being handled, kept so that the shared take functions can name it in their errors.
    std::string flag_;
    CommandLineResult result_;
};

CommandLineResult Parser::run() {
    while (next_ < args_.size() && result_.action == CommandLineResult::Action::Run) {
        // The index moves past the flag before its handler runs, so that takeValue() finds the
        // value and not the flag itself.
        flag_ = args_[next_++];
        // The whole argument is the key, so "--frames=10" is an unknown option; the value has to
        // be an argument of its own.
        auto handler = handlers().find(flag_);
        if (handler == handlers().end()) {
            fail("unknown option " + flag_ + " (see --help)");
        } else {
            // The returned bool is not needed here: a handler that fails has already changed
            // result_.action, which ends the loop.
            handler->second(*this);
        }
    }
    // --frames may come after --screenshot or --state, so the comparison has to wait for the end.
    // It is skipped after Print or Fail, whose text it could overwrite.
    if (result_.action == CommandLineResult::Action::Run) checkFramesReached();
    return result_;
}

// A file asked of a frame the run never shows would silently not be written.
void Parser::checkFramesReached() {
    const CommandLineOptions& options = result_.options;
    // Without a limit the last frame is unknown, so no request can be refused.
    if (options.frames < 0) return;
    for (const auto& [flag, files] :
         {std::make_pair("--screenshot", &options.screenshots), std::make_pair("--state", &options.states)}) {
        for (const FrameFile& file : *files) {
            // With --frames 10 the run shows frames 0 to 9: a request for frame 9 passes and one
            // for frame 10 fails. With --frames 0 every request fails.
            if (file.frame < options.frames) continue;
            fail(std::string(flag) + " frame " + std::to_string(file.frame) + " is past --frames " +
                 std::to_string(options.frames) + " (frames count from 0)");
            return;
        }
    }
}

// Built on the first call and shared by later parsers. This works because the lambdas capture
// nothing and reach the options only through the Parser passed to them.
const std::map<std::string, Parser::Handler>& Parser::handlers() {
    static const std::map<std::string, Handler> table = {
        {"--headless", [](Parser& p) { return p.result_.options.headless = true; }},
        {"--frames", [](Parser& p) { return p.takeInteger(0, LAST_FRAME, &p.result_.options.frames); }},
        {"--window", [](Parser& p) { return p.takeWindow(); }},
        {"--level",
         [](Parser& p) {
             // takeInteger() writes a long, so the value goes through a local. When it fails, &&
             // skips the assignment and the option keeps its 0, which means no level was asked
             // for.
             long level = 0;
             return p.takeInteger(1, LAST_LEVEL, &level) && (p.result_.options.level = int(level), true);
         }},
        {"--score",
         [](Parser& p) {
             // The ", true" matters here: the assignment alone would have the value 0 for a score
             // of 0 and so turn a good value into false.
             long score = 0;
             return p.takeInteger(0, 65535, &score) && (p.result_.options.score = int(score), true);
         }},
        {"--screen", [](Parser& p) { return p.takeScreen(); }},
        {"--data-dir", [](Parser& p) { return p.takeDataDir(); }},
        {"--lang", [](Parser& p) { return p.takeLanguage(); }},
        {"--resources", [](Parser& p) { return p.takeResources(); }},
        {"--script",
         [](Parser& p) { return p.takeReadableFile(&p.result_.options.scriptPath, MAX_SCRIPT_BYTES); }},
        {"--host",
         [](Parser& p) {
             return p.takeReadableFile(&p.result_.options.hostPath, host::MAX_ANSWERS_FILE_BYTES);
         }},
        {"--trace", [](Parser& p) { return p.takeWritableFile(&p.result_.options.tracePath); }},
        {"--frame-stats", [](Parser& p) { return p.takeWritableFile(&p.result_.options.frameStatsPath); }},
        {"--screenshot", [](Parser& p) { return p.takeFrameFile(&p.result_.options.screenshots); }},
        {"--state", [](Parser& p) { return p.takeFrameFile(&p.result_.options.states); }},
        {"--log-level", [](Parser& p) { return p.takeLogLevel(); }},
        {"--export-level", [](Parser& p) { return p.takeExportLevel(); }},
        {"--level-file",
         [](Parser& p) { return p.takeReadableFile(&p.result_.options.levelFile, MAX_LEVEL_FILE_BYTES); }},
        {"--import-level", [](Parser& p) { return p.takeValue(&p.result_.options.importCode); }},
        {"--share-level", [](Parser& p) { return p.takeValue(&p.result_.options.shareName); }},
        {"--help", [](Parser& p) { return p.print(usageText()); }},
        {"--version",
         [](Parser& p) {
             return p.print(std::string("Ver ") + versionNumber() + " (" + versionDate() + ")\n");
         }},
    };
    return table;
}

// Returns false so that a handler can end with "return fail(...)". Setting the action is what
// stops run().
bool Parser::fail(const std::string& message) {
    result_.action = CommandLineResult::Action::Fail;
    result_.text = message;
    return false;
}

// Returns true because the flag itself was fine, yet it stops the loop like fail(). So "--help
// --bogus" prints the help, while "--bogus --help" fails.
bool Parser::print(const std::string& text) {
    result_.action = CommandLineResult::Action::Print;
    result_.text = text;
    return true;
}

// Takes the next argument whatever it looks like: after --trace, even "--headless" would be the
// file name.
bool Parser::takeValue(std::string* value) {
    if (next_ >= args_.size()) return fail(flag_ + " needs a value (see --help)");
    *value = args_[next_++];
    return true;
}

bool Parser::takeInteger(long min, long max, long* value) {
    std::string text;
    if (!takeValue(&text)) return false;
    if (!engine::parseInteger(text, min, max, value)) {
        return fail(flag_ + " wants a whole number from " + std::to_string(min) + " to " +
                    std::to_string(max) + ", not '" + text + "'");
    }
    return true;
}

// Reads the file in full to prove that it can be read within maxBytes, then drops the contents.
// Only the path is kept, and the code that uses the file reads it again.
bool Parser::takeReadableFile(std::string* path, size_t maxBytes) {
    if (!takeValue(path)) return false;
    std::string contents;
    std::string problem;
    if (!engine::FileUtils::getInstance()->readRegularFile(*path, maxBytes, &contents, &problem)) {
        return fail(flag_ + ": can not read " + *path + " (" + problem + ")");
    }
    return true;
}

bool Parser::takeWritableFile(std::string* path) {
    if (!takeValue(path)) return false;
    std::string problem = writableFileProblem(*path);
    return problem.empty() || fail(flag_ + problem);
}

bool Parser::takeFrameFile(std::vector<FrameFile>* files) {
    std::string text;
    if (!takeValue(&text)) return false;
    // The first colon splits, so the path may contain others: "3:a:b.png" is frame 3 and file
    // "a:b.png".
    size_t colon = text.find(':');
    FrameFile file;
    if (colon == std::string::npos ||
        !engine::parseInteger(text.substr(0, colon), 0, LAST_FRAME, &file.frame)) {
        return fail(flag_ + " wants FRAME:FILE, not '" + text + "'");
    }
    file.path = text.substr(colon + 1);
    // For "5:" the path is empty, which is refused here as a missing file name.
    std::string problem = writableFileProblem(file.path);
    if (!problem.empty()) return fail(flag_ + problem);
    // Repeated flags add up in their given order, whereas for options with a single value the last
    // one wins.
    files->push_back(file);
    return true;
}

bool Parser::takeWindow() {
    std::string text;
    if (!takeValue(&text)) return false;
    size_t x = text.find('x');
    long width = 0;
    long height = 0;
    // The missing "x" must be tested first, because npos + 1 wraps to 0 and would make the whole
    // text the height. "640x960" splits into "640" and "960".
    if (x == std::string::npos || !engine::parseInteger(text.substr(0, x), 1, LARGEST_WINDOW_SIDE, &width) ||
        !engine::parseInteger(text.substr(x + 1), 1, LARGEST_WINDOW_SIDE, &height)) {
        return fail("--window wants WIDTHxHEIGHT in pixels, like 640x960, not '" + text + "'");
    }
    result_.options.windowWidth = int(width);
    result_.options.windowHeight = int(height);
    return true;
}

bool Parser::takeScreen() {
    std::string name;
    if (!takeValue(&name)) return false;
    for (const char* screen : SCREENS) {
        if (name == screen) {
            result_.options.screen = name;
            return true;
        }
    }
    return fail("--screen wants splash, menu, chapters, shop, about, complete, levels or editor, not '" +
                name + "'");
}

bool Parser::takeLanguage() {
    std::string language;
    if (!takeValue(&language)) return false;
    if (language != "en" && language != "zh") return fail("--lang wants en or zh, not '" + language + "'");
    result_.options.language = language;
    return true;
}

bool Parser::takeDataDir() {
    std::string dir;
    if (!takeValue(&dir)) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // An existing directory is accepted as it is. A missing one is created during parsing, so it
    // stays behind even if a later option fails.
    if (dir.empty() || (!files->isDirectoryExist(dir) && !files->createDirectory(dir))) {
        return fail("--data-dir: can not create directory " + dir);
    }
    result_.options.dataDir = dir;
    return true;
}

bool Parser::takeResources() {
    std::string dir;
    if (!takeValue(&dir)) return false;
    // An empty directory is refused because an empty resourcesDir means that none was given.
    // Whether the directory holds resources is decided later, by findResourceRoot().
    if (dir.empty()) return fail("--resources needs a directory");
    result_.options.resourcesDir = dir;
    return true;
}

bool Parser::takeLogLevel() {
    std::string name;
    if (!takeValue(&name)) return false;
    if (!engine::parseLogLevel(name, &result_.options.logLevel)) {
        return fail("--log-level wants error, warning, info or debug, not '" + name + "'");
    }
    return true;
}

// Takes two arguments, the level and then the file: "--export-level 7 out/7.level". The order of
// the two calls is the order on the command line.
bool Parser::takeExportLevel() {
    long level = 0;
    if (!takeInteger(1, LAST_LEVEL, &level)) return false;
    result_.options.exportLevel = int(level);
    return takeWritableFile(&result_.options.exportPath);
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    return Parser(args).run();
}

std::string usageText() {
    return "Usage: swingberry [options]\n"
           "  --headless            no window and no sound device; every frame is 1/60 s\n"
           "  --frames N            quit after N frames\n"
           "  --window WxH          frame size in pixels (headless default 640x960)\n"
           "  --level N             start in level N (1..48)\n"
           "  --screen NAME         start on splash, menu, chapters, shop, about, complete, levels\n"
           "                        (your own levels) or editor\n"
           "  --score S             the score shown by --screen complete\n"
           "  --data-dir DIR        where the progress file and copied sounds live\n"
           "  --lang en|zh          the device language\n"
           "  --resources DIR       the game's images, sounds and font (default: found beside the game)\n"
           "  --script FILE         timed input events\n"
           "  --trace FILE          write game events as JSON lines\n"
           "  --frame-stats FILE    write each frame's work, update, draw and present times in ms as JSON\n"
           "                        lines, and a summary line (work p50, p99, max) on exit\n"
           "  --screenshot N:FILE   save frame N as PNG (repeatable)\n"
           "  --state N:FILE        write the puzzle scene's state at frame N as JSON (repeatable)\n"
           "  --host FILE           the desktop host's answers\n"
           "  --log-level LEVEL     error, warning, info (default) or debug\n"
           "  --level-file FILE     play a level file (.level)\n"
           "  --export-level N FILE write level N as a level file\n"
           "  --import-level CODE   add a shared level to the data directory's levels\n"
           "  --share-level NAME    print the share code of a proven level of the data directory\n"
           "  --help, --version\n";
}

}  // namespace app
