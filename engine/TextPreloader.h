#pragma once

#include <deque>
#include <string>
#include <vector>

namespace engine {

// A label's text as a screen to come will show it.
struct LabelText {
    std::string text;
    std::string fontFile;
    float fontSize = 0;
};

// Rasterises the texts of screens to come while a splash waits (Label::rasteriseAhead), a few a frame and
// only once the images preloaded ahead have their textures, so that no frame adds the two.
class TextPreloader {
  public:
    static constexpr double DEFAULT_BUDGET_MS = 0.5;

    static TextPreloader* getInstance();

    void preload(const std::vector<LabelText>& texts);
    // Once a frame on the main thread: texts for up to the budget (at least one).
    void update();
    // Drops the texts not rasterised yet.
    void stop() { queue_.clear(); }
    bool isDone() const { return queue_.empty(); }
    void setBudget(double milliseconds) { budgetMs_ = milliseconds; }

  private:
    std::deque<LabelText> queue_;
    double budgetMs_ = DEFAULT_BUDGET_MS;
};

}  // namespace engine
