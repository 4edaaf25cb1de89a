/*
 * Builds moves, turns them into one line of text and back, and makes the gesture that carries a
 * move out in the live scene. A move holds indices, not pointers; gestureFor() looks them up in
 * probe.ropePoints(), so the scene must list its points in the same order as when the move was
 * made. shortText() and parseMove() share one format and must change together. The text rounds
 * tilts and drag stops to two decimals and drag speeds to whole numbers, so a move read back can
 * differ slightly.
 */
#include "tools/solver/Moves.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace solver {

Move cutMove(int wait, const std::vector<int>& points) {
    Move m;
    m.kind = Gesture::Kind::Cut;
    m.waitFrames = wait;
    // The array is fixed in size: of five points the first four are kept, and unused places stay
    // -1.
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

Move tiltMove(float ax, float ay, int frames, bool untilChange) {
    Move m;
    m.untilChange = untilChange;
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
            std::string cut = "cut " + points + " +" + std::to_string(m.waitFrames);
            if (m.frames > 0) {
                std::snprintf(text, sizeof text, " tilt %.2f %.2f %d", m.ax, m.ay, m.frames);
                cut += text;
            }
            return m.atOnce ? cut + " at-once" : cut;
        }
        case Gesture::Kind::Drag:
            std::snprintf(text, sizeof text, "drag %d %.2f %.0f", m.objects[0], m.along, m.speed);
            break;
        case Gesture::Kind::Tilt:
            std::snprintf(text, sizeof text, "tilt %.2f %.2f %d%s +%d", m.ax, m.ay, m.frames,
                          m.untilChange ? " until" : "", m.waitFrames);
            break;
        case Gesture::Kind::Wait:
            // Both parts of the wait are written as one number: waitMove(30, 1, false) gives "wait
            // 31", which parseMove() reads back as 31 frames with no wait before them.
            std::snprintf(text, sizeof text, "%s %d", m.untilChange ? "until" : "wait",
                          m.waitFrames + m.frames);
            break;
    }
    return text;
}

bool parseMove(const std::string& line, Move* move) {
    // Without a '#', find() gives npos and the whole line is kept. A blank or comment line then
    // has no first word and returns false with *move untouched.
    std::istringstream in(line.substr(0, line.find('#')));
    std::string word;
    if (!(in >> word)) return false;
    if (word == "cut") {
        // "cut 0,2 +15" gives the points "0,2" and the wait "+15". Adding the comparison with '+'
        // to the pointer skips the sign, leaving 15; a missing wait counts as 0.
        std::string points, wait;
        in >> points >> wait;
        std::vector<int> indices;
        std::istringstream list(points);
        for (std::string index; std::getline(list, index, ',');) indices.push_back(std::atoi(index.c_str()));
        *move = cutMove(wait.empty() ? 0 : std::atoi(wait.c_str() + (wait[0] == '+')), indices);
        // The endings may come in either order, and other words are passed over.
        for (std::string word; in >> word;) {
            if (word == "tilt") in >> move->ax >> move->ay >> move->frames;
            if (word == "at-once") move->atOnce = true;
        }
        return !indices.empty();
    }
    if (word == "drag") {
        int slider = -1;
        // The speed may be left out: at the end of the line the read fails and leaves 12 in place.
        float along = 0, speed = 12;
        in >> slider >> along >> speed;
        *move = dragMove(slider, along, speed);
        return slider >= 0;
    }
    if (word == "tilt") {
        float ax = 0, ay = 0;
        int frames = 0;
        in >> ax >> ay >> frames;
        std::string until, wait;
        in >> until;
        // "until" is optional, so in "tilt 1 0 8 +15" the word just read is already the wait and
        // changes places.
        if (!until.empty() && until[0] == '+') std::swap(until, wait);
        if (wait.empty()) in >> wait;
        *move = tiltMove(ax, ay, frames, until == "until");
        move->waitFrames = wait.empty() ? 0 : std::atoi(wait.c_str() + (wait[0] == '+'));
        return frames > 0;
    }
    // A wait lasts at least one frame, so "wait 0" becomes 1. An unknown first word also gets here
    // and overwrites *move before false is returned, so *move counts only after true.
    int frames = 0;
    in >> frames;
    *move = waitMove(0, std::max(frames, 1), word == "until");
    return word == "wait" || word == "until";
}

// waitFrames is not read here, so that delay has to be spent outside the gesture.
std::unique_ptr<Gesture> gestureFor(const Move& move, const SceneProbe& probe) {
    std::vector<Box2DSprite*> points = probe.ropePoints();
    std::vector<Box2DSprite*> objects;
    for (int i = 0; i < move.objectCount; ++i) {
        // Indices outside the current list, such as -1, are dropped, so objects can be shorter
        // than objectCount.
        if (move.objects[i] >= 0 && move.objects[i] < int(points.size()))
            objects.push_back(points[move.objects[i]]);
    }
    switch (move.kind) {
        case Gesture::Kind::Cut:
            return makeCut(objects, HeldTilt{move.ax, move.ay, move.frames});
        case Gesture::Kind::Drag:
            for (const RailView& rail : probe.rails()) {
                if (!objects.empty() && rail.slider == objects[0]) {
                    // The stop is a fraction of the half rail: 0.5 with a halfLength of 2 passes
                    // 1.0, in the units of RailView::along().
                    return makeDrag(objects[0], move.along * rail.halfLength, move.speed);
                }
            }
            // A slider that is not found or has no rail gives a cut of nothing, not the wait
            // below.
            return makeCut({});
        case Gesture::Kind::Tilt:
            return makeTilt(move.ax, move.ay, move.frames, move.untilChange);
        case Gesture::Kind::Wait:
            break;
    }
    return makeWait(move.frames, move.untilChange);
}

}  // namespace solver
