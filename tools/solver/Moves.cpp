#include "tools/solver/Moves.h"

#include <algorithm>
#include <cstdio>

namespace solver {

Move cutMove(int wait, const std::vector<int>& points) {
    Move m;
    m.kind = Gesture::Kind::Cut;
    m.waitFrames = wait;
    m.objectCount = int(std::min<size_t>(points.size(), Move::MAX_OBJECTS));
    std::copy(points.begin(), points.begin() + m.objectCount, m.objects);
    return m;
}

Move dragMove(int slider, float along, float speed) {
    Move m;
    m.kind = Gesture::Kind::Drag;
    m.objects[0] = slider;
    m.objectCount = 1;
    m.along = along;
    m.speed = speed;
    return m;
}

Move tiltMove(float ax, float ay, int frames) {
    Move m;
    m.kind = Gesture::Kind::Tilt;
    m.ax = ax;
    m.ay = ay;
    m.frames = frames;
    return m;
}

Move waitMove(int wait, int frames, bool untilChange) {
    Move m;
    m.kind = Gesture::Kind::Wait;
    m.waitFrames = wait;
    m.frames = frames;
    m.untilChange = untilChange;
    return m;
}

std::string shortText(const Move& m) {
    char text[80];
    switch (m.kind) {
        case Gesture::Kind::Cut: {
            std::string points;
            for (int i = 0; i < m.objectCount; ++i) points += (i ? "," : "") + std::to_string(m.objects[i]);
            std::snprintf(text, sizeof text, "cut %s+%d", points.c_str(), m.waitFrames);
            break;
        }
        case Gesture::Kind::Drag:
            std::snprintf(text, sizeof text, "drag %d to %.2f at %.0f", m.objects[0], m.along, m.speed);
            break;
        case Gesture::Kind::Tilt:
            std::snprintf(text, sizeof text, "tilt %.2f %.2f x%d", m.ax, m.ay, m.frames);
            break;
        case Gesture::Kind::Wait:
            std::snprintf(text, sizeof text, "wait %d%s", m.waitFrames + m.frames, m.untilChange ? "?" : "");
            break;
    }
    return text;
}

std::unique_ptr<Gesture> gestureFor(const Move& move, const SceneProbe& probe) {
    std::vector<Box2DSprite*> points = probe.ropePoints();
    std::vector<Box2DSprite*> objects;
    for (int i = 0; i < move.objectCount; ++i) {
        if (move.objects[i] >= 0 && move.objects[i] < int(points.size()))
            objects.push_back(points[move.objects[i]]);
    }
    switch (move.kind) {
        case Gesture::Kind::Cut:
            return makeCut(objects, move.place);
        case Gesture::Kind::Drag:
            return objects.empty() ? makeWait(1, false) : makeDrag(objects[0], move.along, move.speed);
        case Gesture::Kind::Tilt:
            return makeTilt(move.ax, move.ay, move.frames);
        case Gesture::Kind::Wait:
            break;
    }
    return makeWait(move.frames, move.untilChange);
}

}  // namespace solver
