#pragma once

#include <functional>
#include <string>

#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/Types.h"

constexpr const char* TEXT_BUTTON_FONT = "fonts/minijianhupo.ttf";

// A button of words in the game's font, alone in a menu; the button is the menu's only child.
engine::Menu* textButtonMenu(const std::string& text, float size, const engine::Color3B& color,
                             std::function<void()> action);

// The same button added to `parent` at `at`.
engine::MenuItemLabel* addTextButton(engine::Node* parent, const std::string& text, engine::Vec2 at,
                                     float size, const engine::Color3B& color, std::function<void()> action,
                                     int z = 0);
