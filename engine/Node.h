#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Action;
class Renderer;

// A scene-graph node: transform, children ordered by z (insertion order for ties), opacity cascading to
// the children, colour cascading where enabled, actions and schedules.
class Node : public Ref {
  public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Leaves the tag as it was, just as the tag version leaves the name.
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Pass false for cleanup to keep the child's actions and schedules for adding it again; on a
    // running node they are paused by the exit and resumed by the next enter.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Searches direct children and returns the first match in the current order, or null. Sorting
    // can change which one of several equal tags is found.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Sorted in drawing order once the node has been drawn or sortAllChildren() called.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Ignores null and nodes that are not children of this one.
    virtual void reorderChild(Node* child, int localZOrder);
    void sortAllChildren();

    void setLocalZOrder(int z);
    // Counts the changes to any node's children or their order: what is drawn before what.
    static unsigned long sceneGraphChanges();
    int getLocalZOrder() const { return localZOrder_; }

    // Geometry (design units, parent space; rotation in degrees clockwise).
    virtual void setPosition(const Vec2& position);
    // Forwards to the virtual version, as do the single-axis setters, so one override sees all of
    // these position changes.
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes: the position is their lower-left corner although they turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    // The other scale setters end here, which makes it the one place that stores the factors.
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (as the uniform scale when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Stops drawing but not actions or schedules, which do not look at this flag.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // This node and all its ancestors are visible.
    bool isAncestorVisible() const;

    // Opacity and tint: displayed = own * parent's displayed / 255; a parent passes its colour on only
    // with colour cascading enabled (menus and menu items), so a tinted layer leaves its children alone.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Stored for the caller and never freed by the node.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // Transforms.
    Rect getBoundingBox() const;
    // The reference is to the cached matrix, whose contents change at a later call once the
    // geometry has changed. Copy it to keep a value.
    const AffineTransform& getNodeToParentTransform() const;
    // Needs non-zero scales on both axes, as the matrix has no inverse otherwise.
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
    AffineTransform getNodeToWorldTransform() const;
    // A zero scale on any ancestor also leaves this without an inverse.
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // Actions (run before the per-frame update).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Schedules. An interval timer fires at most once per frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // The key names the callback within this node for unschedule() and isScheduled().
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses (resumes) this node's actions, schedules and scene-graph listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // Life cycle.
    virtual void onEnter();
    // Comes after onEnter. A child added before that moment gets it together with its parent, a
    // later one right after its own onEnter.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules, recursively.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Drawing.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    // The matrix already includes this node's own transform. Called from visit() between the
    // children of negative z and the others.
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

  protected:
    // Hooks for subclasses when the cascaded opacity or colour changes.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void onDisplayedColorChanged() {}
    // The colour the children multiply theirs with: this one's with cascading, else white.
    Color3B colorForChildren() const;
    void markTransformDirty() { transformDirty_ = true; }

  private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);
    std::size_t indexOfChild(const Node* child) const;
    void setOrderOfArrival();
    // visit() of a node with children, its own transform to the world given; kept apart so that a
    // childless node's visit stays small.
    __attribute__((noinline)) void visitWithChildren(Renderer* renderer, const AffineTransform& world);

    // What drawing reads of every node comes first, so that it lies in as few cache lines as can be.
    bool visible_ = true;
    mutable bool transformDirty_ = true;
    bool childrenOrderDirty_ = false;
    std::vector<Node*> children_;
    int localZOrder_ = 0;
    mutable AffineTransform transform_;
    Node* parent_ = nullptr;
    // Breaks ties of equal z; renewed when the node is added or reordered.
    unsigned long orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeColorEnabled_ = false;

    // Untagged nodes share -1, so looking up -1 finds the first of them.
    int tag_ = -1;
    std::string name_;
    void* userData_ = nullptr;
    bool running_ = false;
    // Tells insertChild whether a late child must also be told that the transition is over.
    bool transitionFinished_ = false;
    // Stays false before the first onEnter, so whether the node is live has to be judged from
    // running_ as well.
    bool paused_ = false;
};

}  // namespace engine
