#pragma once

#include <string>

#include "engine/MenuItem.h"

namespace engine {

// An item showing a label (or any node): it grows by 20 % while pressed and greys when disabled.
class MenuItemLabel : public MenuItem {
  public:
    static MenuItemLabel* create(Node* label, const MenuCallback& callback = nullptr);
    bool initWithLabel(Node* label, const MenuCallback& callback);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    // Sets the text when the label is a Label.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return disabledColor_; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void zoomTo(float scale);

    Node* label_ = nullptr;  // a child of this item
    Color3B disabledColor_{126, 126, 126};
    Color3B enabledColor_;
    float restScale_ = 1;
};

}  // namespace engine
