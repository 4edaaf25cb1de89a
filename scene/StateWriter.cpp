/*
 * Turns the running puzzle scene into one JSON object and writes it to a file as a single line.
 * The layer is looked up in the node tree below the director's running scene, and without a layer
 * that has a world nothing is written. The text is put together by plain appending: the quoted
 * values are fixed words chosen in the code, so nothing needs escaping.
 */
#include "scene/StateWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/GameManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/TransitionFade.h"
#include "scene/ObjectKind.h"
#include "scene/SceneNeighbours.h"
#include "scene/mainSceneLayer.h"

namespace {

// JSON has no NaN or infinity.
std::string number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    // Six significant digits are kept: 1234.5678 becomes 1234.57. Large and tiny values turn to
    // exponent form, so the text stays far shorter than the 32 characters.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

const char* typeName(b2BodyType type) {
    switch (type) {
        case b2_staticBody:
            return "static";
        case b2_kinematicBody:
            return "kinematic";
        default:
            return "dynamic";
    }
}

const char* outcomeName(mainSceneLayer::Outcome outcome) {
    switch (outcome) {
        case mainSceneLayer::Outcome::Passed:
            return "passed";
        case mainSceneLayer::Outcome::Failed:
            return "failed";
        default:
            return "playing";
    }
}

std::string bodyJson(const b2Body& body, const Box2DSprite& sprite) {
    std::string json = "{\"kind\":" + std::to_string(sprite.kind());
    json += ",\"x\":" + number(body.GetPosition().x * PTM) + ",\"y\":" + number(body.GetPosition().y * PTM);
    json += ",\"angle\":" + number(body.GetAngle());
    json += ",\"type\":\"" + std::string(typeName(body.GetType())) + "\"";
    // Only a hero carries these two keys; a reader of the JSON has to expect them missing on other
    // kinds.
    if (sprite.kind() == Kind::HERO) {
        json += ",\"ropeCount\":" + std::to_string(sprite.ropeCount);
        json += ",\"faceState\":" + std::to_string(sprite.faceState);
    }
    return json + "}";
}

}  // namespace

std::string sceneStateJson(mainSceneLayer& layer) {
    // Until the settling is finished the world belongs to a worker thread, so this wait must come
    // before the gravity and the bodies are read.
    layer.finishSettling();
    const b2Vec2 gravity = layer.world->GetGravity();
    std::string json = "{\"level\":" + std::to_string(GameManager::sharedGameManager()->currentLevel);
    json += ",\"levelOver\":" + flag(layer.levelOver);
    json += ",\"outcome\":\"" + std::string(outcomeName(layer.outcome)) + "\"";
    json += ",\"rewardsCollected\":" + std::to_string(layer.rewardsCollected);
    json += ",\"rewardsPlaced\":" + std::to_string(layer.rewardsPlaced);
    json += ",\"goalOpened\":" + flag(layer.goalOpened);
    json += ",\"gravity\":{\"x\":" + number(gravity.x) + ",\"y\":" + number(gravity.y) + "}";
    json += ",\"score\":" + std::to_string(neighbours::hudScore(layer.hud));
    json += ",\"bodies\":[";
    // The comma goes in front of every body but the first, so a world without sprite bodies still
    // gives a valid empty list.
    bool first = true;
    forEachBodySprite(*layer.world, [&](b2Body& body, const Box2DSprite& sprite) {
        if (!first) json += ",";
        json += bodyJson(body, sprite);
        first = false;
    });
    return json + "]}";
}

// Depth first, and the first layer met wins. A null root gives null, which also covers a director
// with no running scene.
mainSceneLayer* findPuzzleLayer(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* layer = dynamic_cast<mainSceneLayer*>(root)) return layer;
    // The incoming scene is searched before the fade's own children, so its layer is preferred; if
    // it has none, the search goes on below.
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(root)) {
        if (mainSceneLayer* incoming = findPuzzleLayer(fade->getInScene())) return incoming;
    }
    for (engine::Node* child : root->getChildren()) {
        if (mainSceneLayer* layer = findPuzzleLayer(child)) return layer;
    }
    return nullptr;
}

bool writeRunningSceneState(const std::string& path) {
    mainSceneLayer* layer = findPuzzleLayer(engine::Director::getInstance()->getRunningScene());
    if (!layer || !layer->world) {
        engine::logError("no puzzle scene for %s", path.c_str());
        return false;
    }
    std::ofstream out(path, std::ios::trunc);
    out << sceneStateJson(*layer) << "\n";
    // Closing flushes the buffer, so a write that fails late still shows in the stream's state. A
    // file that never opened ends in the same check.
    out.close();
    if (!out) engine::logError("can not create file %s", path.c_str());
    return static_cast<bool>(out);
}
