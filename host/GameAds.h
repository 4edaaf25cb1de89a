#pragma once

namespace host {

// What the ad screens ask of the game above the host: an ad request goes through the game, which counts it
// for its periodic report, and an image is named for the device language. The game installs its own when
// it starts; until then a request goes straight to the host and a name stays as it is.
class GameAds {
  public:
    virtual ~GameAds() = default;
    virtual int geneADWrapper(int code) = 0;
    virtual const char* localeImage(const char* name) = 0;
};

// `game` is not owned and must outlive its use; null brings the plain requests back.
void installGameAds(GameAds* game);
GameAds& gameAds();

}  // namespace host
