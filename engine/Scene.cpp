/*
 * Sizes a root node to the Director's window once, at init, and names it for tracing after its
 * first child, unless that child is absent or unnamed.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Scene::getTraceName() const {
    const std::vector<Node*>& children = getChildren();
    if (!children.empty() && !children.front()->getName().empty()) return children.front()->getName();
    return getName();
}

}  // namespace engine
