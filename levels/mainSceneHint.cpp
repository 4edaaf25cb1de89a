/*
 * Builds the hint labels while the layer is being created: table marks become positioned entries
 * in hintEntries, and those become child labels.
 */
#include "levels/mainSceneHint.h"

#include "app/GameManager.h"
#include "engine/Label.h"
#include "levels/HintTable.h"
#include "levels/LevelFrame.h"

namespace {

const char* const kHintFont = "fonts/minijianhupo.ttf";
const engine::Color3B kHintColor(230, 230, 230);

}  // namespace

bool mainSceneHint::init() {
    if (!engine::Layer::init()) return false;
    setVisible(false);
    showHint();
    return true;
}

// Appends without clearing hintEntries, so a second call would add the earlier labels again.
void mainSceneHint::showHint() {
    for (const HintMark& mark : hintMarksForLevel(GameManager::sharedGameManager()->currentLevel)) {
        hintEntries.push_back({levelFramePoint(mark.framePoint.x, mark.framePoint.y), mark.text});
    }
    showHintNodes();
}

void mainSceneHint::showHintNodes() {
    const float fontSize = GameManager::sharedGameManager()->getInfoFontSize() + 2;
    for (const HintEntry& entry : hintEntries) {
        if (entry.text.empty()) continue;
        engine::Label* label = engine::Label::createWithTTF(entry.text, kHintFont, fontSize);
        // A label that cannot be made is skipped; the others still appear.
        if (!label) continue;
        label->setPosition(entry.position);
        label->setColor(kHintColor);
        addChild(label);
    }
}
