/*
 * Builds image buttons and animates their scale while they are held. Each static creator passes a
 * lambda to createButton, which runs the matching init method with the trailing underscore on a
 * new button. The init methods set up the base item first and add label and stars after that.
 * Press and release share restScale and one tagged action, so a new zoom can find and replace the
 * one still running.
 */
#include "ui/ZoomButton.h"

#include "engine/Actions.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
constexpr float NUMBER_FONT_SIZE = 40;
const engine::Color3B CAPTION_COLOR(255, 255, 255);
const engine::Color3B LABEL_ENABLED_COLOR(255, 226, 4);
const engine::Color3B LABEL_DISABLED_COLOR(190, 170, 2);
const engine::Color3B BUTTON_ENABLED_COLOR(255, 255, 255);
const engine::Color3B BUTTON_DISABLED_COLOR(200, 200, 200);
const engine::Vec2 STAR_POSITIONS[ZoomButton::STAR_COUNT] = {{24, 20}, {48, 20}, {72, 20}};

// A std::string must not be built from a null pointer, so null becomes the empty name or text.
std::string textOf(const char* text) {
    return text ? text : "";
}

template <class Init>
ZoomButton* createButton(Init&& init) {
    return engine::createWith<ZoomButton>(std::forward<Init>(init));
}

}  // namespace

ZoomButton* ZoomButton::itemFromNormalImage4(const char* normal, const char* selected,
                                             const engine::MenuCallback& callback) {
    return createButton([&](ZoomButton* b) { return b->itemFromNormalImage4_(normal, selected, callback); });
}

ZoomButton* ZoomButton::initFromNormalImage2(const std::string& normal, const std::string& selected,
                                             const std::string& disabled,
                                             const engine::MenuCallback& callback) {
    return createButton(
        [&](ZoomButton* b) { return b->initFromNormalImage2_(normal, selected, disabled, callback); });
}

ZoomButton* ZoomButton::initFromNormalImage3(const char* image, const char* caption, int fontSize,
                                             const engine::MenuCallback& callback) {
    return createButton(
        [&](ZoomButton* b) { return b->initFromNormalImage3_(image, caption, fontSize, callback); });
}

ZoomButton* ZoomButton::initFromNormalImage5(const char* image, int number, int stars, const char* caption,
                                             const engine::MenuCallback& callback) {
    return createButton(
        [&](ZoomButton* b) { return b->initFromNormalImage5_(image, number, stars, caption, callback); });
}

bool ZoomButton::itemFromNormalImage4_(const char* normal, const char* selected,
                                       const engine::MenuCallback& callback) {
    return initWithNormalImage(textOf(normal), textOf(selected), "", callback);
}

bool ZoomButton::initFromNormalImage2_(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, const engine::MenuCallback& callback) {
    return initWithNormalImage(normal, selected, disabled, callback);
}

bool ZoomButton::initFromNormalImage3_(const char* image, const char* caption, int fontSize,
                                       const engine::MenuCallback& callback) {
    if (!initWithNormalImage(textOf(image), "", "", callback)) return false;
    addMainLabel(textOf(caption), static_cast<float>(fontSize), 0.5f);
    mainLabel->setColor(CAPTION_COLOR);
    return true;
}

// The font and size must stay the same as those addMainLabel gets for the number, or this caption
// would no longer describe the label that is drawn.
engine::LabelText ZoomButton::numberCaption(int number) {
    return {std::to_string(number), FONT, NUMBER_FONT_SIZE};
}

bool ZoomButton::initFromNormalImage5_(const char* image, int number, int starCount, const char*,
                                       const engine::MenuCallback& callback) {
    if (!initWithNormalImage(textOf(image), "", "", callback)) return false;
    // On a button 100 high the number is centred at 60, above the middle, while the stars sit at
    // height 20.
    addMainLabel(numberCaption(number).text, NUMBER_FONT_SIZE, 0.6f);
    mainLabel->setColor(LABEL_ENABLED_COLOR);
    for (int i = 0; i < STAR_COUNT; ++i) {
        // All three places get a star: with starCount 2, places 0 and 1 are yellow and place 2 is
        // grey. Zero or less gives three grey ones, 3 or more three yellow ones.
        stars[i] = engine::Sprite::create(i < starCount ? "yellowstar.png" : "greystar.png");
        // A missing picture leaves a null entry, which setEnabled has to skip.
        if (!stars[i]) continue;
        stars[i]->setPosition(STAR_POSITIONS[i]);
        addChild(stars[i]);
    }
    return true;
}

// Places the label by the button's content size, so it is called only after initWithNormalImage
// has succeeded.
void ZoomButton::addMainLabel(const std::string& text, float fontSize, float heightFraction) {
    mainLabel = engine::Label::createWithTTF(text, FONT, fontSize);
    const engine::Size& size = getContentSize();
    mainLabel->setPosition(0.5f * size.width, heightFraction * size.height);
    addChild(mainLabel, LABEL_Z);
}

void ZoomButton::selected() {
    engine::MenuItemImage::selected();
    // A press that interrupts a release grows back from where the release got to, towards the same size.
    if (getActionByTag(ZOOM_ACTION_TAG)) {
        stopActionByTag(ZOOM_ACTION_TAG);
    } else {
        // With no zoom running the button is at rest, so a scale set from outside since the last
        // press is picked up here. Reading it during a release would make the button creep: caught
        // at 1.1, it would grow to 1.32 instead of 1.2 and then rest at 1.1.
        restScale = getScale();
    }
    zoomTo(restScale * zoomFactor);
}

void ZoomButton::unselected() {
    engine::MenuItemImage::unselected();
    // A quick tap ends before the growth does; left running, that action would set the scale
    // against the shrinking one.
    stopActionByTag(ZOOM_ACTION_TAG);
    zoomTo(restScale);
}

void ZoomButton::zoomTo(float scale) {
    engine::Action* zoom = engine::ScaleTo::create(ZOOM_SECONDS, scale);
    // The tag is how selected and unselected recognise a zoom among other actions on the button.
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void ZoomButton::setEnabled(bool enabled) {
    engine::MenuItemImage::setEnabled(enabled);
    setColor(enabled ? BUTTON_ENABLED_COLOR : BUTTON_DISABLED_COLOR);
    // Buttons made from images alone have no label.
    if (mainLabel) {
        mainLabel->setColor(enabled ? LABEL_ENABLED_COLOR : LABEL_DISABLED_COLOR);
        if (hideLabelWhenDisabled) mainLabel->setVisible(enabled);
    }
    if (enabled) return;
    // Enabling again leaves the stars hidden.
    for (engine::Sprite* star : stars) {
        if (star) star->setVisible(false);
    }
}
