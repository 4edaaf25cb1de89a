#pragma once

#include "engine/Node.h"

namespace engine {

// The root of a screen: the window's size in design units, at (0, 0), scaling about its centre.
class Scene : public Node {
  public:
    static Scene* create();
    Scene();
    bool init() override;
    // The name the "scene" trace event reports: the first child's name, else this scene's.
    virtual std::string getTraceName() const;
};

}  // namespace engine
