/*
 * Queues label texts in order and, once the image preloader is done, rasterises from the front
 * until the frame's time budget is spent.
 */
#include "engine/TextPreloader.h"

#include <SDL.h>

#include "engine/ImagePreloader.h"
#include "engine/Label.h"

namespace engine {

TextPreloader* TextPreloader::getInstance() {
    static TextPreloader instance;
    return &instance;
}

void TextPreloader::preload(const std::vector<LabelText>& texts) {
    queue_.insert(queue_.end(), texts.begin(), texts.end());
}

void TextPreloader::update() {
    if (queue_.empty() || !ImagePreloader::getInstance()->isDone()) return;
    Uint64 start = SDL_GetPerformanceCounter();
    // Milliseconds to counter ticks: 0.5 ms at 1,000,000 ticks a second is 500.
    auto budget = Uint64(budgetMs_ * double(SDL_GetPerformanceFrequency()) / 1000.0);
    do {
        const LabelText& next = queue_.front();
        Label::rasteriseAhead(next.text, next.fontFile, next.fontSize);
        // `next` refers into the queue, so it goes last.
        queue_.pop_front();
    } while (!queue_.empty() && SDL_GetPerformanceCounter() - start < budget);
}

}  // namespace engine
