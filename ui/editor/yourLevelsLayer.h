#pragma once

#include <string>
#include <vector>

#include "engine/EventListenerKeyboard.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"
#include "engine/Scene.h"

// "Your levels": the levels of the data directory's levels/ folder, each to play or to edit (a proven one
// marked), twelve a page, with a new level and the import of a share code from the clipboard.
class yourLevelsLayer : public engine::Layer {
  public:
    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(yourLevelsLayer)
    bool init() override;

  private:
    void addBoard();
    void showPage(size_t page);
    void addRow(const std::string& name, float y);
    void actionImport();

    std::vector<std::string> names_;
    engine::Node* page_ = nullptr;
    engine::Label* message_ = nullptr;
    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener_;
};
