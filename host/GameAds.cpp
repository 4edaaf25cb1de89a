/*
 * Keeps the pointer behind gameAds(): it starts at a pass-through that forwards codes to
 * geneADJNI(), and null puts that pass-through back.
 */
#include "host/GameAds.h"

#include "host/HostBridge.h"

namespace host {
namespace {

class PlainAds : public GameAds {
  public:
    int geneADWrapper(int code) override { return geneADJNI(code); }
    const char* localeImage(const char* name) override { return name; }
};

PlainAds plainAds;
GameAds* installed = &plainAds;

}  // namespace

void installGameAds(GameAds* game) {
    installed = game ? game : &plainAds;
}

GameAds& gameAds() {
    return *installed;
}

}  // namespace host
