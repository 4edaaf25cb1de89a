/*
 * Holds the state the screens share and stands between them and the host's ads, the music and the
 * localized image names. Ad requests, including those the host's own screens make through
 * ManagerAds, pass through geneADWrapper(), which counts some of them, reports the totals from
 * time to time and hands the code on to the host. The counters and the music flag live in
 * GameManagerFields, while the report time, the clock and the image names sit at file scope, so
 * resetToLaunchState() has to clear more than the fields.
 */
#include "app/GameManager.h"

#include <sys/time.h>

#include <array>
#include <string>

#include "audio/AudioManager.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "host/Config.h"
#include "host/GameAds.h"
#include "host/HostBridge.h"
#include "host/adTimeLayer.h"

namespace {

const char* const PRELOADED_EFFECTS[] = {"audio/click.mp3", "audio/cut.mp3",  "audio/failed.mp3",
                                         "audio/open.mp3",  "audio/pass.mp3", "audio/rupture.mp3",
                                         "audio/slice.mp3", "audio/star.mp3"};
const char* const MENU_MUSIC = "audio/menubgaudio.mp3";
const char* const LEVEL_MUSIC = "audio/bgaudio.mp3";

constexpr int SHOWS_REPORT_SECONDS = 30;
constexpr int INTERSTITIAL_Z_ORDER = 100;

// Time of the last "Shows" report; 0 until the first ad request.
int lastShowsReport = 0;
std::function<int()> adClock = GameManager::getTickCount;

// localeImage() hands out pointers into these strings, so a name must be used or copied before its
// slot comes round again.
struct LocaleImageRing {
    std::array<std::string, 3> names;
    int index = 0;
};
LocaleImageRing localeImageRing;

// The host's ad screens ask through the game's wrappers.
class ManagerAds : public host::GameAds {
  public:
    int geneADWrapper(int code) override { return GameManager::sharedGameManager()->geneADWrapper(code); }
    const char* localeImage(const char* name) override { return GameManager::localeImage(name); }
};
ManagerAds managerAds;

}  // namespace

GameManager* GameManager::sharedGameManager() {
    static GameManager instance;
    return &instance;
}

GameManager::GameManager() {
    host::installGameAds(&managerAds);
    preloadEffects();
}

void GameManager::preloadEffects() {
    for (const char* effect : PRELOADED_EFFECTS) AudioManager::preload(effect, AudioType::Effect);
}

void GameManager::prepareMusicAhead() {
    AudioManager::prepareMusicAhead({MENU_MUSIC, LEVEL_MUSIC});
}

void GameManager::resetToLaunchState() {
    // Assigning through the base class resets the fields without building a second manager, so the
    // constructor's work is not repeated. The clock given to setClock() stays in place.
    static_cast<GameManagerFields&>(*this) = GameManagerFields();
    lastShowsReport = 0;
    localeImageRing = LocaleImageRing();
}

void GameManager::setClock(std::function<int()> secondsNow) {
    adClock = secondsNow ? std::move(secondsNow) : GameManager::getTickCount;
}

void GameManager::playBgAudio(bool menu) {
    // The flag starts false, so playBgAudio(false) does nothing until the menu music has been
    // chosen once.
    if (menu == menuMusicOn) return;
    AudioManager::playBgm(menu ? MENU_MUSIC : LEVEL_MUSIC);
    menuMusicOn = menu;
}

// The lower bounds are exclusive: 900 gives 2 stars and 901 gives 3, while 700 or less, and
// anything above 1000, gives none.
int GameManager::GetStarsCount(int score) const {
    if (score > 1000) return 0;
    if (score > 900) return 3;
    if (score > 800) return 2;
    if (score > 700) return 1;
    return 0;
}

bool GameManager::isCN() const {
    engine::Application* application = engine::Application::getInstance();
    return application && application->getCurrentLanguage() == engine::LanguageType::CHINESE;
}

const char* GameManager::localeImage(const char* name) {
    localeImageRing.index = (localeImageRing.index + 1) % 3;
    std::string& slot = localeImageRing.names[localeImageRing.index];
    slot.clear();
    std::string text = name ? name : "";
    // The last four characters are cut without looking at them: "menu.png" becomes "menu-cn.png".
    // A null or shorter name comes back as it was given.
    if (!sharedGameManager()->isCN() || text.size() < 4) return name;
    slot = text.substr(0, text.size() - 4) + "-cn.png";
    return slot.c_str();
}

char GameManager::getVendorCh() {
    return host::vendorChannel();
}

int GameManager::getTickCount() {
    timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<int>(now.tv_sec);
}

int GameManager::clockSeconds() {
    return adClock();
}

int GameManager::geneADWrapper(int code) {
    int now = clockSeconds();
    // 0 stands for no report yet, so the first request only starts the interval: begun at second
    // 100, the first report goes out with a request at 130 or later.
    if (lastShowsReport == 0) lastShowsReport = now;
    if (code == 6) ++videoCount;
    if (code == 4) ++interstitialCount;
    if (code == 2) ++bannerCount;
    if (now - lastShowsReport >= SHOWS_REPORT_SECONDS) {
        std::string shows = "B: " + std::to_string(bannerCount) +
                            ", I: " + std::to_string(interstitialCount) +
                            ", V: " + std::to_string(videoCount);
        // The counters are not cleared here, so each report carries the totals since launch.
        host::trackEventJNI("ADManager", "Shows", shows.c_str(),
                            static_cast<float>(bannerCount + interstitialCount + videoCount));
        lastShowsReport = now;
    }
    return host::geneADJNI(code);
}

void GameManager::showITWrapper(int mode, engine::Node* parent) {
    // The request goes out even without a parent, because geneADWrapper() is evaluated first.
    if (geneADWrapper(3) == 0 || !parent) return;
    adTimeLayer* countdown = adTimeLayer::create();
    if (!countdown) return;
    countdown->setMode(mode);
    parent->addChild(countdown, INTERSTITIAL_Z_ORDER);
}

void GameManager::MoreGames() {
    host::openConfiguredURL(sharedGameManager()->isCN() ? host::link::kHomeCn : host::link::kHome);
}
