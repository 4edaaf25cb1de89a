/*
 * Chooses the directory the game's resources are loaded from. findResourceRoot() lists the
 * candidate places, tests them in order with rootProblem() and returns the first that holds every
 * needed file. An option or environment value is the sole candidate when given, so a wrong one
 * fails with a message instead of falling back to the installed files. When no place fits, the
 * reasons are gathered into one message.
 */
#include "app/ResourceRoot.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/FileUtils.h"

namespace app {

const char* const BUILD_TREE_RESOURCES_FILE = "swingberry.resources";

namespace {

const char* const SETS[] = {"ipad", "iphone"};
// What every start needs from each set: the font, the hero's sheet, the particles, the icon, the music.
const char* const NEEDED[] = {"fonts/minijianhupo.ttf", "orangeanim.plist",     "orangeanim.png",
                              "splurt.plist",           "icons/Icon-60@3x.png", "audio/menubgaudio.mp3",
                              "audio/bgaudio.mp3"};

// Either root or unnamed is filled, which decides whether the place is tested or just reported.
struct Candidate {
    std::string where;    // how the place was chosen, for the message
    std::string root;     // "" when the place names no directory
    std::string unnamed;  // why there is no directory to look at
};

// "" when `root` holds every needed file, else what is wrong with it.
std::string rootProblem(const std::string& root) {
    if (!engine::FileUtils::getInstance()->isDirectoryExist(root)) return "no such directory";
    std::string missing = missingResourceFile(root);
    return missing.empty() ? "" : "lacks " + missing;
}

// The executable's directory with its last component replaced by `child` (bin/../share is share).
std::string besideParent(const std::string& executableDir, const std::string& child) {
    // Plain text work, with no look at the disk: "/usr/bin" with "share/swingberry" gives
    // "/usr/share/swingberry".
    size_t slash = executableDir.rfind('/');
    if (slash == std::string::npos) return executableDir + "/../" + child;
    return executableDir.substr(0, slash) + "/" + child;
}

Candidate buildTree(const std::string& executableDir) {
    Candidate candidate{"build tree", "", ""};
    std::ifstream in(executableDir + "/" + BUILD_TREE_RESOURCES_FILE);
    std::string relative;
    if (!in || !std::getline(in, relative) || relative.empty()) {
        candidate.unnamed = std::string("no ") + BUILD_TREE_RESOURCES_FILE + " beside the executable";
        return candidate;
    }
    // A relative line counts from the executable's directory: "../res" with "/src/build" gives
    // "/src/res" once normalized.
    std::filesystem::path root = relative.front() == '/' ? relative : executableDir + "/" + relative;
    candidate.root = root.lexically_normal().string();
    return candidate;
}

std::string describe(const Candidate& candidate, const std::string& problem) {
    if (candidate.root.empty()) return candidate.where + ": " + candidate.unnamed;
    return candidate.where + " " + candidate.root + ": " + problem;
}

}  // namespace

std::string missingResourceFile(const std::string& root) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Both sets must be complete. The result is the first gap found and names its set too, as in
    // "iphone/splurt.plist".
    for (const char* set : SETS) {
        for (const char* name : NEEDED) {
            std::string relative = std::string(set) + "/" + name;
            if (!files->isFileExist(root + "/" + relative)) return relative;
        }
    }
    return "";
}

ResourceRootSearch findResourceRoot(const std::string& option, const char* environment,
                                    const std::string& executableDir) {
    ResourceRootSearch search;
    std::vector<Candidate> candidates;
    if (!option.empty()) {
        candidates.push_back({"--resources", option, ""});
    } else if (environment && *environment) {
        // An environment variable set to an empty string counts as unset.
        candidates.push_back({"SWINGBERRY_RESOURCES", environment, ""});
    } else {
        // The installed place is tried before the build tree, so it wins when both are complete.
        candidates.push_back({"installed", besideParent(executableDir, "share/swingberry"), ""});
        candidates.push_back(buildTree(executableDir));
    }
    std::string looked;
    for (const Candidate& candidate : candidates) {
        std::string problem = candidate.root.empty() ? candidate.unnamed : rootProblem(candidate.root);
        if (problem.empty()) {
            search.root = candidate.root;
            return search;
        }
        // Joined in search order, for example "installed /usr/share/swingberry: no such directory;
        // build tree: no swingberry.resources beside the executable".
        looked += (looked.empty() ? "" : "; ") + describe(candidate, problem);
    }
    search.problem = "no game resources found (" + looked + "); install the game or give --resources DIR";
    return search;
}

}  // namespace app
