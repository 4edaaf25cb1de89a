/*
 * Sets up the engine's shared singletons afresh around each test and gives the test ways to send
 * input and look at the result. Input goes straight to the event dispatcher, while time passes
 * only when frames are stepped: among the input helpers here swipe does so itself, and after a tap
 * or a key the test steps them. What happened can be read from the trace file or from the running
 * scene's nodes.
 */
#include "support/HeadlessEngine.h"

#include <fstream>

#include "app/GameApplication.h"
#include "support/GameResources.h"

void HeadlessEngine::SetUp() {
    // The directory comes first, since files() and tracePath() both dereference it.
    dir_.emplace();
    ASSERT_FALSE(dir().path().empty());
    const Files chosen = files();
    engine::FileUtils* fileUtils = engine::FileUtils::getInstance();
    fileUtils->setPackageRoot(chosen.packageRoot);
    fileUtils->setSearchPaths(chosen.searchPaths);
    fileUtils->setWritablePath(chosen.writablePath);
    director()->reset();
    GameApplication::introduceToEngine();
    ASSERT_TRUE(director()->initHeadless(640, 960));
    ASSERT_TRUE(engine::Trace::getInstance()->open(tracePath()));
}

void HeadlessEngine::TearDown() {
    engine::Trace::getInstance()->close();
    director()->reset();
    director()->setDisplayStats(false);
    // Drained last, so that objects the reset leaves in the pool do not reach the next test.
    engine::drainAutoreleasePool();
}

HeadlessEngine::Files HeadlessEngine::files() const {
    return {gameResources(), {"ipad"}, dir().path()};
}

void HeadlessEngine::restartTrace() {
    engine::Trace::getInstance()->close();
    engine::Trace::getInstance()->open(tracePath());
}

std::vector<std::string> HeadlessEngine::traced(const std::string& event, const std::string& part) const {
    std::ifstream in(tracePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"event\":\"" + event + "\"") == std::string::npos) continue;
        // An empty `part` is found in every line, so leaving it out filters by event alone.
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

int HeadlessEngine::tracedCount(const std::string& event, const std::string& part) const {
    return static_cast<int>(traced(event, part).size());
}

void HeadlessEngine::openWindow(int width, int height) {
    // A failed assertion here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(director()->initHeadless(width, height));
}

std::string HeadlessEngine::runningScreen() {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene) return "";
    std::string prefix;
    // During a fade the running scene is the transition itself, so the name is taken from the
    // scene it brings in.
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) {
        scene = fade->getInScene();
        prefix = "fade to ";
    }
    const std::vector<engine::Node*>& children = scene->getChildren();
    return prefix + (children.empty() ? std::string() : children[0]->getName());
}

void HeadlessEngine::touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int id) {
    director()->getEventDispatcher()->dispatchTouch(phase, id, windowPoint);
}

void HeadlessEngine::tap(engine::Vec2 windowPoint, int id) {
    touch(engine::TouchPhase::BEGAN, windowPoint, id);
    touch(engine::TouchPhase::ENDED, windowPoint, id);
}

void HeadlessEngine::swipe(engine::Vec2 from, engine::Vec2 to, int steps, int id) {
    touch(engine::TouchPhase::BEGAN, from, id);
    for (int i = 1; i <= steps; ++i) {
        // With 6 steps from x 0 to 60 the moves land on 10, 20 and so on to 60, each followed by a
        // frame; the cast keeps 1 / 6 from becoming 0.
        touch(engine::TouchPhase::MOVED, from + (to - from) * (static_cast<float>(i) / steps), id);
        frames(1);
    }
    touch(engine::TouchPhase::ENDED, to, id);
}

void HeadlessEngine::backKey(bool pressed) {
    director()->getEventDispatcher()->dispatchKey(engine::KeyCode::KEY_BACK, pressed);
}

void HeadlessEngine::tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    tap(middleOnScreen(node));
}

engine::Vec2 HeadlessEngine::middleOnScreen(const engine::Node* node) {
    // The middle is in the node's own coordinates, (50, 20) for a 100 x 40 node, before the
    // conversion to world space.
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(0.5f * size.width, 0.5f * size.height));
}

engine::Label* HeadlessEngine::labelWithText(engine::Node* root, const std::string& text) {
    // The search covers nodes below `root`, not `root` itself, and the first exact match in tree
    // order wins.
    for (engine::Label* label : find<engine::Label>(root)) {
        if (label->getString() == text) return label;
    }
    return nullptr;
}

engine::Texture2D* HeadlessEngine::texture(const std::string& file) {
    return engine::TextureCache::getInstance()->addImage(file);
}

bool HeadlessEngine::showsImage(const engine::Sprite* sprite, const std::string& file) {
    // Compares texture pointers, which relies on the cache returning the same object for the same
    // file.
    return sprite && sprite->getTexture() == texture(file);
}
