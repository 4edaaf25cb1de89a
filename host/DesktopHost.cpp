/*
 * Plays the host's part without a phone: it computes a default answer for each ad request or
 * query, lets the loaded answer file override it, and traces the result. The one piece of state
 * that changes between calls is the poll counter of the simulated video, reset by code 6 and
 * advanced by code 9. Links and sharing reach the system through the engine unless the host is
 * headless, and are traced afterwards with their outcome.
 */
#include "host/DesktopHost.h"

#include "engine/Platform.h"
#include "engine/Trace.h"
#include "host/Config.h"
#include "host/DesktopAnswers.h"
#include "host/HostBridge.h"

namespace host {
namespace {

constexpr const char* kPackageName = "com.brightleaf.swingberry2";
constexpr const char* kShareText = "Swingberry: cut the ropes and bring the orange home!";
// The simulated video: the polls of code 9 (0.1 s apart) that answer 0 after a code 6, before the grant.
constexpr int kVideoPolls = 30;

enum AdCode { kVideoRequest = 6, kVideoAvailable = 8, kVideoPoll = 9 };
constexpr int kLeaveSplash = 51;

class DesktopHost : public HostBridge {
  public:
    explicit DesktopHost(bool headless) : headless_(headless) {}

    std::string packageName() override {
        std::string name = kPackageName;
        DesktopAnswers::shared().packageName(&name);
        return name;
    }

    void openURL(const std::string& url) override {
        Config& config = Config::shared();
        // A configured address is traced by its key; a bare key is one the host resolves itself.
        std::string key = config.keyOf(url);
        // Text without "://" is looked up as a configuration key; an unknown key gives "", which
        // the empty test below turns into "not opened".
        std::string target = url.find("://") == std::string::npos ? config.get(url) : url;
        bool opened = !headless_ && !target.empty() && engine::openURL(target);
        trace(engine::TraceFields()
                  .add("call", "openURL")
                  .add("url", key.empty() ? url : key)
                  .add("opened", opened));
    }

    void trackEvent(const std::string& category, const std::string& action, const std::string& name,
                    float value) override {
        trace(engine::TraceFields()
                  .add("call", "trackEvent")
                  .add("category", category)
                  .add("action", action)
                  .add("name", name)
                  .add("value", static_cast<double>(value)));
    }

    void trackScreen(const std::string& first, const std::string& second) override {
        trace(engine::TraceFields().add("call", "trackScreen").add("first", first).add("second", second));
    }

    void shareME() override {
        bool copied = !headless_ && engine::shareText(kShareText);
        trace(engine::TraceFields().add("call", "shareME").add("copied", copied));
    }

    int hasGS(int code) override { return answered("hasGS", code, defaultQueryAnswer(code)); }

    int geneAD(int code) override {
        if (code == kVideoRequest) videoPolls_ = 0;
        // The default is taken before the count goes up: after a code 6, polls 1 to 30 see counts
        // 0 to 29 and default to 0, and the 31st sees 30 and defaults to 3. Polls are counted even
        // when the file overrides their answer.
        int byDefault = defaultAdAnswer(code);
        if (code == kVideoPoll) ++videoPolls_;
        return answered("geneAD", code, byDefault);
    }

  private:
    static int defaultQueryAnswer(int code) { return code == kLeaveSplash ? 1 : 0; }

    int defaultAdAnswer(int code) const {
        switch (code) {
            case kVideoAvailable:
                return 1;
            case kVideoPoll:
                // The count is not reset by the grant, so later polls default to 3 as well until
                // the next code 6.
                return videoPolls_ < kVideoPolls ? 0 : 3;
            default:
                return 0;
        }
    }

    int answered(const char* call, int code, int byDefault) {
        int answer = byDefault;
        // next() leaves the answer untouched when it returns false, so the default stands and the
        // result needs no test.
        DesktopAnswers::shared().next(call, code, &answer);
        trace(engine::TraceFields().add("call", call).add("code", code).add("answer", answer));
        return answer;
    }

    static void trace(const engine::TraceFields& fields) {
        engine::Trace::getInstance()->write("host", fields);
    }

    bool headless_;
    int videoPolls_ = 0;
};

}  // namespace

void useDesktopHost(bool headless) {
    // A newly installed host starts with its poll count at 0.
    installHost(std::make_unique<DesktopHost>(headless));
}

bool loadDesktopAnswers(const std::string& path) {
    // The answers live in the shared object, not in the host, so they may be loaded before or
    // after it is installed.
    return DesktopAnswers::shared().load(path);
}

}  // namespace host
