#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
unsigned long nextOrderOfArrival = 1;
unsigned long graphChanges = 0;

// Equal and of the same sign, so that keeping the old value changes nothing (not even a -0 read back).
bool same(float a, float b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::Node() {
    setOrderOfArrival();
}

// Actions, schedules and listeners are registered under this pointer and must go before the object
// does. A child held elsewhere survives, hence its parent pointer is cleared before the release.
// No exit callbacks run here.
Node::~Node() {
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setOrderOfArrival() {
    orderOfArrival_ = nextOrderOfArrival++;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZOrder_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->tag_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the insertion, so that the child's onEnter already finds its tag.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    if (child->parent_ || child == this) {
        logWarning("Node::addChild: the child already has a parent");
        return;
    }
    child->retain();
    // The newest arrival goes last among its z order: at the end, where no child has a higher one.
    if (!children_.empty() && children_.back()->localZOrder_ > localZOrder) childrenOrderDirty_ = true;
    children_.push_back(child);
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->setOrderOfArrival();
    ++graphChanges;
    child->updateDisplayedOpacity(displayedOpacity_);
    child->updateDisplayedColor(colorForChildren());
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

// Returns the number of children when the child is absent, which callers test as out of range.
std::size_t Node::indexOfChild(const Node* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return std::size_t(it - children_.begin());
}

void Node::removeChild(Node* child, bool cleanup) {
    std::size_t index = indexOfChild(child);
    if (index < children_.size()) detachChild(index, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The callbacks above may have reordered the children.
    index = indexOfChild(child);
    if (index >= children_.size()) return;
    children_.erase(children_.begin() + long(index));
    ++graphChanges;
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // Goes through the virtual removeChild, so a parent that keeps its own list of children can
    // update it. This node may be destroyed by the call unless someone else retains it.
    if (parent_) parent_->removeChild(this, cleanup);
}

// Works from the back and rereads the count each time, as callbacks may change the list. It
// bypasses removeChild, so a subclass with its own list has to override both.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    child->setOrderOfArrival();
    childrenOrderDirty_ = true;
    ++graphChanges;
}

unsigned long Node::sceneGraphChanges() {
    return graphChanges;
}

// With a parent the change must go through it, or its children would not be sorted again.
void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::sortAllChildren() {
    if (!childrenOrderDirty_) return;
    // Unique arrival numbers make the order total, so an unstable sort is enough. Given (z,
    // arrival) pairs (0, 5), (0, 3) and (-1, 9), the result is (-1, 9), (0, 3), (0, 5).
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        if (l->localZOrder_ != r->localZOrder_) return l->localZOrder_ < r->localZOrder_;
        return l->orderOfArrival_ < r->orderOfArrival_;
    });
    childrenOrderDirty_ = false;
}

// Setting what a node already has keeps its transform: sprites are moved to their bodies every frame,
// most of which sleep.
void Node::setPosition(const Vec2& position) {
    if (same(position.x, position_.x) && same(position.y, position_.y)) return;
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (same(anchor.x, anchorPoint_.x) && same(anchor.y, anchorPoint_.y)) return;
    anchorPoint_ = anchor;
    transformDirty_ = true;
}

// An anchor of (0.5, 0.5) on a 100 by 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    if (same(scaleX, scaleX_) && same(scaleY, scaleY_)) return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, scaleY_);
}

void Node::setScaleY(float scaleY) {
    setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
    if (same(degrees, rotation_)) return;
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateDisplayedOpacity(parent_ ? parent_->displayedOpacity_ : 255);
}

// The own value is kept apart, so nothing is lost when the parent fades out and back. Integer
// division rounds down: 128 under a parent at 128 gives 16384 / 255 = 64.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = uint8_t(realOpacity_ * parentOpacity / 255);
    onDisplayedColorChanged();
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(parent_ ? parent_->colorForChildren() : Color3B::WHITE);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColorEnabled_ == enabled) return;
    cascadeColorEnabled_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(colorForChildren());
}

Color3B Node::colorForChildren() const {
    return cascadeColorEnabled_ ? displayedColor_ : Color3B::WHITE;
}

void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = Color3B(uint8_t(realColor_.r * parent.r / 255), uint8_t(realColor_.g * parent.g / 255),
                              uint8_t(realColor_.b * parent.b / 255));
    onDisplayedColorChanged();
    if (cascadeColorEnabled_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

// Recomputes into the cached matrix only after a geometry change. Points map as x' = a*x + c*y +
// tx and y' = b*x + d*y + ty.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    Vec2 anchor = getAnchorPointInPoints();
    // Adding the anchor here cancels its subtraction below at scale 1 without rotation, which
    // leaves the lower-left corner on position_.
    Vec2 position = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    float cosine = 1, sine = 0;
    if (rotation_ != 0) {
        float radians = rotation_ * float(M_PI) / 180.0f;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    // Clockwise rotation in a y-up space, scaling and turning about the anchor point.
    AffineTransform& t = transform_;
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Chosen so that the anchor lands on the position. With position x 100, anchor x 10 and scale
    // 2, tx is 100 - 20 = 80, and the anchor maps to 2 * 10 + 80 = 100.
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    transformDirty_ = false;
    return transform_;
}

// Applies this node's transform first, then each ancestor's up to the root. The product is not
// cached, so the cost grows with depth.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

bool Node::isAncestorVisible() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

namespace {
// The children as they are now, each retained while a life-cycle call runs over them.
template <class Call>
void forEachChild(const std::vector<Node*>& children, const Node* parent, Call call) {
    const std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
    for (Node* child : snapshot) {
        if (child->getParent() == parent) call(child);
    }
}
}  // namespace

// Children enter before this node's own actions and schedules resume. The transition flag is
// cleared because a node can enter again after an exit.
void Node::onEnter() {
    transitionFinished_ = false;
    forEachChild(children_, this, [](Node* child) { child->onEnter(); });
    resume();
    running_ = true;
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild(children_, this, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(children_, this, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by one of their callbacks is not entered
    // into a stopped node.
    running_ = false;
    forEachChild(children_, this, [](Node* child) { child->onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild(children_, this, [](Node* child) { child->cleanup(); });
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    // Most nodes drawn (sprites) have no children: they take no more than this.
    if (children_.empty()) {
        draw(renderer, world);
        return;
    }
    visitWithChildren(renderer, world);
}

void Node::visitWithChildren(Renderer* renderer, const AffineTransform& world) {
    if (childrenOrderDirty_) sortAllChildren();
    // The children's own transforms first, one after another: each is a long chain (a sine and cosine
    // among it) that does not wait for the others, so the processor works on several at once. This also
    // brings the children, which lie apart in memory, into the cache before they are drawn.
    for (Node* child : children_) {
        if (child->visible_ && child->transformDirty_) child->getNodeToParentTransform();
    }
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::draw(Renderer*, const AffineTransform&) {}

}  // namespace engine
