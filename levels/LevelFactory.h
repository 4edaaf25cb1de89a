#pragma once

class mainSceneLayer;

// A new level layer of the class of `level` (1..48), autoreleased and not yet built (initEx places its
// objects); null for any other number or when the layer cannot be made.
mainSceneLayer* createLevelLayer(int level);
