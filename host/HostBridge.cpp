/*
 * Owns the installed host and routes the game's calls to it. Each free function fetches
 * currentHost() anew, turns null strings into "" and forwards, so replacing the host takes effect
 * at the next call. Without one, a do-nothing host answers.
 */
#include "host/HostBridge.h"

#include <algorithm>

namespace host {
namespace {

// No host at all: every call is a method that cannot be found.
class AbsentHost : public HostBridge {
  public:
    std::string packageName() override { return ""; }
    void openURL(const std::string&) override {}
    void trackEvent(const std::string&, const std::string&, const std::string&, float) override {}
    void trackScreen(const std::string&, const std::string&) override {}
    void shareME() override {}
    int hasGS(int) override { return 1; }
    int geneAD(int) override { return 1; }
};

std::unique_ptr<HostBridge>& installed() {
    // Built on first use, so a call made during static initialisation still finds a valid, empty
    // pointer.
    static std::unique_ptr<HostBridge> bridge;
    return bridge;
}

std::string text(const char* value) {
    return value ? value : "";
}

std::string classPath(const char* className) {
    // Asks the host for its package each time: "com.brightleaf.swingberry2" gives
    // "com/brightleaf/swingberry2/AppActivity", the slash form FindClass expects.
    std::string path = findPackageNameJNI() + "." + className;
    std::replace(path.begin(), path.end(), '.', '/');
    return path;
}

}  // namespace

void installHost(std::unique_ptr<HostBridge> bridge) {
    // The assignment destroys the previous host, so references obtained from currentHost() must
    // not be kept across it.
    installed() = std::move(bridge);
}

HostBridge& currentHost() {
    static AbsentHost absent;
    HostBridge* bridge = installed().get();
    return bridge ? *bridge : absent;
}

std::string findPackageNameJNI() {
    return currentHost().packageName();
}
std::string makeUpJNIPath() {
    return classPath("AppActivity");
}
std::string makeUpADPath() {
    return classPath("ADManager");
}
void openURLJNI(const char* url) {
    currentHost().openURL(text(url));
}

void trackEventJNI(const char* category, const char* action, const char* name, float value) {
    currentHost().trackEvent(text(category), text(action), text(name), value);
}

void trackScreenJNI(const char* first, const char* second) {
    currentHost().trackScreen(text(first), text(second));
}

void shareMEJNI() {
    currentHost().shareME();
}
int hasGSJNI(int code) {
    return currentHost().hasGS(code);
}
int geneADJNI(int code) {
    return currentHost().geneAD(code);
}

char vendorChannel() {
    static const char channels[] = "BHQMNVFTAOGS";
    // Index 2 counts from zero: 'Q'.
    return channels[2];
}

}  // namespace host
