#pragma once

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

// A swipe: a glowing streak that follows the finger and carries sensor edges that cut rope segments.
// Points are in the node space of its parent, newest first.
class Blade : public engine::Node {
  public:
    static constexpr int MAX_CUTTERS = 256;
    static constexpr int INDEX_COUNT = 1024;
    // Neighbouring points of the path are less than this apart.
    static constexpr float POINT_SPACING = 10.0f;
    // The most points whose strip the index table can draw.
    static constexpr int MAX_POINTS = (INDEX_COUNT / 3 + 4) / 2;
    // Pushed points are taken within this many units of the origin on each axis.
    static constexpr float FARTHEST_POINT = 1e5f;

    static Blade* bladeWithMaximumPoint(int maxPoints, b2World* world);
    Blade();
    bool initWithMaximumPoint(int maxPoints, b2World* world);

    void push(const engine::Vec2& input);
    void dim(bool d) { dimming = d; }
    engine::Vec2 getPrevPosition() const;
    engine::Vec2 getLastPosition() const;
    void pop(int n);
    void clear();
    void resetit() { dimming = true; }
    void setWidth(float w);

    void populateVertices();
    bool convertStripToTriangles();
    void pushBackVertic(int i);

    void draw(engine::Renderer* renderer, const engine::AffineTransform& nodeToWorld) override;

    const std::vector<engine::Vec2>& getPath() const { return path; }
    bool isDimming() const { return dimming; }
    b2Body* getCutterBody() const { return cutterBody; }
    int getCutterCount() const { return cutterCount; }
    float getWidth() const { return width; }
    const std::vector<engine::Vec2>& getVertices() const { return vertices; }
    const std::vector<engine::V3F_C4B_T2F>& getTriangles() const { return triangles; }

  private:
    void destroyCutters();
    void destroyCutterBody();
    void dropOldestBeyondCapacity();
    void shrink();

    std::vector<engine::Vec2> path;
    unsigned int maxPoints = 0;
    std::vector<engine::Vec2> vertices;
    std::vector<engine::Vec2> texCoords;
    bool dimming = false;
    engine::RefPtr<engine::Texture2D> texture;
    float width = 0;
    b2World* world = nullptr;
    // Belongs to the world, which the scene deletes with everything in it.
    b2Body* cutterBody = nullptr;
    std::array<b2Fixture*, MAX_CUTTERS> cutterFixtures{};
    // Only the first cutterCount entries of cutterFixtures are live.
    int cutterCount = 0;
    engine::Vec2 lastInput;
    engine::TrianglesCommand command;
    std::array<uint16_t, INDEX_COUNT> indices{};
    std::vector<engine::V3F_C4B_T2F> triangles;
};
