/*
 * Builds a text label, makes it a menu item that runs a callback, and wraps the item in a menu of
 * its own. addTextButton places that menu in a parent and returns the item, so callers can change
 * its text later.
 */
#include "ui/editor/TextButton.h"

#include "engine/Label.h"

engine::Menu* textButtonMenu(const std::string& text, float size, const engine::Color3B& color,
                             std::function<void()> action) {
    engine::Label* label = engine::Label::createWithTTF(text, TEXT_BUTTON_FONT, size);
    label->setColor(color);
    auto* item = engine::MenuItemLabel::create(label, [action](engine::Ref*) { action(); });
    return engine::Menu::createWithItem(item);
}

engine::MenuItemLabel* addTextButton(engine::Node* parent, const std::string& text, engine::Vec2 at,
                                     float size, const engine::Color3B& color, std::function<void()> action,
                                     int z) {
    engine::Menu* menu = textButtonMenu(text, size, color, std::move(action));
    menu->setPosition(at);
    parent->addChild(menu, z);
    // The cast holds because textButtonMenu puts just one MenuItemLabel in the menu.
    return static_cast<engine::MenuItemLabel*>(menu->getChildren().front());
}
