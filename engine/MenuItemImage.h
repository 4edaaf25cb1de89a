#pragma once

#include <string>

#include "engine/MenuItemSprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

// A sprite item made from image files (through the search path). An empty file name gives no image for
// that state; a missing file logs and gives none either.
class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const MenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const MenuCallback& callback);
    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, const MenuCallback& callback);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
