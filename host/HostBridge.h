#pragma once

#include <memory>
#include <string>

namespace host {

// What the host app does for the game. Exactly one implementation is installed at a time; all calls are
// made on the game's main thread and block until the host answers.
class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // The application's package name, or "" when the host cannot tell.
    virtual std::string packageName() = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action, const std::string& name,
                            float value) = 0;
    virtual void trackScreen(const std::string& first, const std::string& second) = 0;
    virtual void shareME() = 0;
    virtual int hasGS(int code) = 0;
    virtual int geneAD(int code) = 0;
};

// Start-up: the phone's Java host when a Java VM is attached, else the desktop host (which in a headless
// run opens no browser and leaves the clipboard alone).
void chooseHostAtStartup(bool headless = false);
// Installs `bridge` for every call below; null leaves no host (void calls do nothing, int calls answer 1).
void installHost(std::unique_ptr<HostBridge> bridge);
HostBridge& currentHost();

// The calls into the host. A null string argument is sent as "".
std::string findPackageNameJNI();
// Class paths of the host's AppActivity and ADManager: "<package>.AppActivity" with '.' turned into '/'.
std::string makeUpJNIPath();
std::string makeUpADPath();
void openURLJNI(const char* url);
void trackEventJNI(const char* category, const char* action, const char* name, float value);
void trackScreenJNI(const char* first, const char* second);
void shareMEJNI();
int hasGSJNI(int code);
int geneADJNI(int code);

// The store channel this build is made for, one letter of "BHQMNVFTAOGS".
char vendorChannel();

}  // namespace host
