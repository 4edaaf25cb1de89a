#pragma once

#include "engine/Layer.h"

// The black notice that covers the screen for a moment before the host shows an interstitial.
class adTimeLayer : public engine::LayerColor {
  public:
    ENGINE_CREATE_FUNC(adTimeLayer);
    ~adTimeLayer() override = default;
    bool init() override;

    // Once, 0.1 s after set-up: the overlay shows only when the host still has the interstitial.
    void showMe(float dt);
    // Once, 1.1 s after set-up: the overlay leaves and the host shows the interstitial.
    void clockIt(float dt);

    // Every mode shows the same countdown.
    void setMode(int mode) { mode_ = mode; }
    int getMode() const { return mode_; }

  private:
    int mode_ = 0;
};
