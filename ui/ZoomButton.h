#pragma once

#include <array>
#include <string>

#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/TextPreloader.h"

// The game's button: an image menu item that grows while a finger holds it and shrinks back when released.
// It may carry a caption, or a level number with up to three small stars.
class ZoomButton : public engine::MenuItemImage {
  public:
    static constexpr int ZOOM_ACTION_TAG = 0x5A00;
    static constexpr float ZOOM_SECONDS = 0.1f;
    static constexpr int LABEL_Z = 100;
    static constexpr int STAR_COUNT = 3;

    // A normal and a pressed image, no disabled one.
    static ZoomButton* itemFromNormalImage4(const char* normal, const char* selected,
                                            const engine::MenuCallback& callback);
    // Three images; an empty name gives none for that state.
    static ZoomButton* initFromNormalImage2(const std::string& normal, const std::string& selected,
                                            const std::string& disabled,
                                            const engine::MenuCallback& callback);
    // One image with a white caption in its middle.
    static ZoomButton* initFromNormalImage3(const char* image, const char* caption, int fontSize,
                                            const engine::MenuCallback& callback);
    // The caption initFromNormalImage5 shows for `number`.
    static engine::LabelText numberCaption(int number);
    // One image with a number and `stars` of three small stars lit; the caption is not shown.
    static ZoomButton* initFromNormalImage5(const char* image, int number, int stars, const char* caption,
                                            const engine::MenuCallback& callback);

    bool itemFromNormalImage4_(const char* normal, const char* selected,
                               const engine::MenuCallback& callback);
    bool initFromNormalImage2_(const std::string& normal, const std::string& selected,
                               const std::string& disabled, const engine::MenuCallback& callback);
    bool initFromNormalImage3_(const char* image, const char* caption, int fontSize,
                               const engine::MenuCallback& callback);
    bool initFromNormalImage5_(const char* image, int number, int stars, const char* caption,
                               const engine::MenuCallback& callback);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    float restScale = 1.0f;
    engine::Label* mainLabel = nullptr;
    bool hideLabelWhenDisabled = false;
    std::array<engine::Sprite*, STAR_COUNT> stars{};
    float zoomFactor = 1.2f;

  private:
    void addMainLabel(const std::string& text, float fontSize, float heightFraction);
    void zoomTo(float scale);
};
