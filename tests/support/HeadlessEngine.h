#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TempDir.h"

// A headless 640 x 960 director over the game's images, a fresh directory in /tmp that is the writable path
// and holds a trace the test can read back, and the ways a test drives and looks at the running scene.
class HeadlessEngine : public ::testing::Test {
  protected:
    // Where files are read from and written to.
    struct Files {
        std::string packageRoot;
        std::vector<std::string> searchPaths;
        std::string writablePath;
    };

    void SetUp() override;
    void TearDown() override;
    // The game's resources, their "ipad" set, and the test's directory; an area may choose others.
    virtual Files files() const;

    const TempDir& dir() const { return *dir_; }
    std::string tracePath() const { return dir().file("trace.jsonl"); }
    // Closes the trace and opens it anew, empty.
    void restartTrace();
    // Lines of the trace with this event and, when given, this text.
    std::vector<std::string> traced(const std::string& event, const std::string& part = "") const;
    int tracedCount(const std::string& event, const std::string& part = "") const;

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void openWindow(int width, int height);
    static engine::Size win() { return director()->getWinSize(); }
    static void frames(int count) { director()->stepFrames(count); }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // Runs the scene and lets its first frame pass; the screen is the scene's first child.
    template <class Screen = engine::Node>
    static Screen* show(engine::Scene* scene) {
        director()->runWithScene(scene);
        frames(1);
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->getChildren().front());
    }
    // The running scene's child of this name (a fade counts as the scene it leads to only once it is done).
    template <class T = engine::Node>
    static T* runningLayer(const std::string& name) {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (child->getName() == name) return dynamic_cast<T*>(child);
        }
        return nullptr;
    }
    // The layer's name of the running scene (of the incoming one while a fade runs, marked "fade to").
    static std::string runningScreen();

    // Fingers and keys, through the event dispatcher as the window would send them.
    static void touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int id = 0);
    // A finger down and up at once.
    static void tap(engine::Vec2 windowPoint, int id = 0);
    // A tap on the middle of `node`, where it is drawn.
    static void tap(const engine::Node* node);
    // A finger that goes down at `from`, moves to `to` in `steps` frames and lifts there.
    static void swipe(engine::Vec2 from, engine::Vec2 to, int steps = 6, int id = 0);
    static void backKey(bool pressed);

    // Where a node's middle is drawn in the window.
    static engine::Vec2 middleOnScreen(const engine::Node* node);
    // Every node under `root` of type T, in tree order.
    template <class T>
    static std::vector<T*> find(engine::Node* root) {
        std::vector<T*> found;
        for (engine::Node* child : root->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
            for (T* below : find<T>(child)) found.push_back(below);
        }
        return found;
    }
    static engine::Label* labelWithText(engine::Node* root, const std::string& text);
    static engine::Texture2D* texture(const std::string& file);
    static bool showsImage(const engine::Sprite* sprite, const std::string& file);

  private:
    std::optional<TempDir> dir_;
};
