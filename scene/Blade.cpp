/*
 * Draws the trail behind a moving finger and gives it an edge that can touch rope segments in the
 * physics world. push() adds points at the front of `path`, newest first, and populateVertices()
 * derives both the tapering outline and the sensor edges from it. draw() turns the outline into
 * triangles. Once `dimming` is set, draw() also shortens the trail each frame until the cutting
 * body is destroyed and the node removes itself.
 */
#include "scene/Blade.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "scene/ObjectKind.h"

namespace {
constexpr float STREAK_HALF_WIDTH = 10.0f;
}

Blade* Blade::bladeWithMaximumPoint(int maxPoints, b2World* world) {
    return engine::createWith<Blade>(
        [maxPoints, world](Blade* blade) { return blade->initWithMaximumPoint(maxPoints, world); });
}

Blade::Blade() {
    // The triangles are stored vertex by vertex with none shared, so each index is its own
    // position.
    for (int i = 0; i < INDEX_COUNT; ++i) indices[i] = static_cast<uint16_t>(i);
}

bool Blade::initWithMaximumPoint(int maxPointCount, b2World* physicsWorld) {
    if (maxPointCount < 2 || maxPointCount > MAX_POINTS || !physicsWorld) return false;
    texture = engine::TextureCache::getInstance()->addImage("streak1.png");
    if (texture) {
        engine::Texture2D::TexParams params;
        params.wrapS = engine::Texture2D::Wrap::REPEAT;
        params.wrapT = engine::Texture2D::Wrap::CLAMP_TO_EDGE;
        texture->setTexParameters(params);
    }
    maxPoints = static_cast<unsigned>(maxPointCount);
    world = physicsWorld;
    width = STREAK_HALF_WIDTH;
    dimming = false;
    // A path of n points uses 2n - 2 entries: the tip, a pair for each inner point, and the tail.
    vertices.assign(2 * maxPoints + 5, engine::Vec2());
    texCoords.assign(2 * maxPoints + 5, engine::Vec2());
    texCoords[0] = engine::Vec2(0, 0.5f);
    b2BodyDef def;
    // The body stays at the origin, so edge coordinates are world coordinates divided by PTM.
    def.type = b2_staticBody;
    cutterBody = world->CreateBody(&def);
    return true;
}

void Blade::push(const engine::Vec2& input) {
    // A touch far outside the window (or no number at all) must not make the trail huge or its maths
    // overflow: the finger is taken at the nearest point of a wide frame.
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) return;
    const engine::Vec2 p(std::clamp(input.x, -FARTHEST_POINT, FARTHEST_POINT),
                         std::clamp(input.y, -FARTHEST_POINT, FARTHEST_POINT));
    lastInput = p;
    // A dimming trail takes no new points, though lastInput still follows the finger.
    if (dimming) return;
    if (path.empty()) {
        path.push_back(p);
        return;
    }
    const engine::Vec2 head = path.front();
    // Of the k + 1 points toward the finger only the newest maxPoints can stay: only those are made.
    const int k = static_cast<int>(p.distance(head) / POINT_SPACING);
    // With k = 9 and room for 5 points, j runs from 10 down to 6. The last step, j = k + 1, lies
    // on the finger itself.
    const int first = std::max(1, k + 2 - static_cast<int>(maxPoints));
    std::vector<engine::Vec2> added;
    for (int j = k + 1; j >= first; --j) {
        added.push_back(head + (p - head) * (static_cast<float>(j) / static_cast<float>(k + 1)));
    }
    // `added` is already newest first, so it goes in front as it is.
    path.insert(path.begin(), added.begin(), added.end());
    dropOldestBeyondCapacity();
    populateVertices();
}

void Blade::dropOldestBeyondCapacity() {
    if (path.size() > maxPoints) path.resize(maxPoints);
}

// Gives the latest finger position, which can be ahead of path.front() while the trail dims.
engine::Vec2 Blade::getPrevPosition() const {
    return path.empty() ? engine::Vec2() : lastInput;
}

engine::Vec2 Blade::getLastPosition() const {
    return path.empty() ? engine::Vec2(-1, -1) : path.front();
}

void Blade::pop(int n) {
    while (n-- > 0 && path.size() > 1) path.pop_back();
    if (path.size() > 2) populateVertices();
}

void Blade::clear() {
    dimming = false;
    path.clear();
    destroyCutterBody();
}

void Blade::setWidth(float w) {
    width = w;
}

void Blade::populateVertices() {
    const int n = static_cast<int>(path.size());
    if (n < 2) return;
    vertices[0] = path[0];
    for (int i = 0; i <= n - 3; ++i) {
        // Full width next to the tip, narrowing toward the tail: with n = 10 and width 10 the
        // pairs get 10, 9, ... down to 3.
        float wi = width - static_cast<float>(i) * width / static_cast<float>(n);
        engine::Vec2 step = path[i + 1] - path[i];
        float a = std::atan2(step.y, step.x);
        // The unit normal of the segment; the pair lies on either side of path[i + 1] along it.
        engine::Vec2 u(-std::sin(a), std::cos(a));
        vertices[2 * i + 1] = path[i + 1] + u * wi;
        vertices[2 * i + 2] = path[i + 1] - u * wi;
        texCoords[2 * i + 1] = engine::Vec2(0.5f, 1.0f);
        texCoords[2 * i + 2] = engine::Vec2(0.5f, 0.0f);
    }
    texCoords[1] = engine::Vec2(0.25f, 1.0f);
    texCoords[2] = engine::Vec2(0.25f, 0.0f);
    // The tail is a single point after the pairs: for n = 5 the pairs fill 1 to 6 and the tail is
    // 7. For n = 2 it is entry 1, so its texture coordinate must be set after the line for entry 1
    // above.
    vertices[2 * n - 3] = path[n - 1];
    texCoords[2 * n - 3] = engine::Vec2(0.75f, 0.5f);

    // The edges are made anew for each change of the path. The old ones must go first, as their
    // slots are filled again from 0. Box2D does not allow fixtures to be made or destroyed during
    // a world step, so this must not run from a contact callback.
    destroyCutters();
    if (!cutterBody) return;
    // Starts at the finger, so when MAX_CUTTERS is reached it is the oldest part that has no edge.
    for (int i = 1; i < n && cutterCount < MAX_CUTTERS; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(path[i - 1].x / PTM, path[i - 1].y / PTM),
                         b2Vec2(path[i].x / PTM, path[i].y / PTM));
        b2FixtureDef def;
        def.shape = &edge;
        // A sensor reports contacts but does not push the rope; the filter leaves only rope
        // segments to touch.
        def.isSensor = true;
        def.density = 0;
        def.friction = 0;
        def.restitution = 0;
        def.filter.categoryBits = Category::CUTTING_EDGE;
        def.filter.maskBits = Category::ROPE_SEGMENT;
        def.filter.groupIndex = 0;
        cutterFixtures[cutterCount++] = cutterBody->CreateFixture(&def);
    }
}

void Blade::destroyCutters() {
    if (cutterBody) {
        for (int i = 0; i < cutterCount; ++i) cutterBody->DestroyFixture(cutterFixtures[i]);
    }
    cutterCount = 0;
}

void Blade::destroyCutterBody() {
    if (!cutterBody) return;
    // Destroying the body destroys its fixtures too, so only the count is reset.
    world->DestroyBody(cutterBody);
    cutterBody = nullptr;
    cutterCount = 0;
}

bool Blade::convertStripToTriangles() {
    const int n = static_cast<int>(path.size());
    if (n < 3) return false;
    triangles.clear();
    // 2n - 2 strip vertices make 2n - 4 triangles. Odd ones swap their first two corners to keep
    // the same winding: 0, 1, 2 and then 2, 1, 3.
    for (int i = 0; i <= 2 * n - 5; ++i) {
        if (i % 2 == 0) {
            pushBackVertic(i);
            pushBackVertic(i + 1);
        } else {
            pushBackVertic(i + 1);
            pushBackVertic(i);
        }
        pushBackVertic(i + 2);
    }
    return true;
}

void Blade::pushBackVertic(int i) {
    engine::V3F_C4B_T2F vertex;
    vertex.vertices = {vertices[i].x, vertices[i].y, 0};
    vertex.colors = engine::Color4B(getDisplayedColor(), getDisplayedOpacity());
    vertex.texCoords = {texCoords[i].x, texCoords[i].y};
    triangles.push_back(vertex);
}

// Dimming drops the two oldest points each frame; the last two go together with the cutting body, and the
// trail, which then draws and cuts nothing, leaves its parent.
void Blade::shrink() {
    if (!dimming || path.empty()) return;
    for (int i = 0; i < 2 && !path.empty(); ++i) path.pop_back();
    if (path.size() > 2) {
        // Rebuilds the edges as well, so the part that has faded no longer cuts.
        populateVertices();
        return;
    }
    path.clear();
    // With dimming off, the next call returns at once and the removal is not queued twice.
    dimming = false;
    destroyCutterBody();
    // Not while the parent is drawing its children: by the next frame's actions.
    runAction(engine::RemoveSelf::create());
}

void Blade::draw(engine::Renderer* renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Node::draw(renderer, nodeToWorld);
    // Runs before the size test, so a trail that ends in this frame is not drawn again.
    shrink();
    if (path.size() < 3 || !convertStripToTriangles()) return;
    command.texture = texture;
    command.blendFunc = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    command.vertices = triangles;
    // n points need 6n - 12 indices, so INDEX_COUNT must cover that for MAX_POINTS.
    command.indices.assign(indices.begin(), indices.begin() + static_cast<long>(triangles.size()));
    command.modelView = nodeToWorld;
    renderer->addTriangles(command);
}
