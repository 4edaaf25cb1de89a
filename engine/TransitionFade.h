#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

namespace engine {

// Replaces the running scene through a colour: the outgoing scene (still running) fades to the colour in
// the first half, the incoming one fades in from it in the second half.
class TransitionFade : public Scene {
  public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    ~TransitionFade() override;

    Scene* getInScene() const { return inScene_.get(); }
    // Set by the Director when the fade becomes the running scene.
    void setOutScene(Scene* scene) { outScene_ = scene; }
    std::string getTraceName() const override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

  private:
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    void finish();
    void endScene(Scene* scene);

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    RefPtr<LayerColor> curtain_;
    float duration_ = 0;
    bool incomingShown_ = false;
    bool finished_ = false;
};

}  // namespace engine
