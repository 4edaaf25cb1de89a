/*
 * Keeps the registered listeners and the touches that are down, and turns each input into calls on
 * the listeners that may hear it. An input passes the isAccepting gate, gets a delivery order from
 * orderedListeners, and is offered to one listener after another until one stops it. Touches also
 * have a memory: a listener that claims a touch when it begins gets the rest of it. Handlers may
 * add or remove listeners during a delivery, because it walks its own list and removed entries are
 * only marked until the outermost dispatch ends.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

namespace engine {

namespace {
const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::BEGAN:
            return "began";
        case TouchPhase::MOVED:
            return "moved";
        case TouchPhase::ENDED:
            return "ended";
        case TouchPhase::CANCELLED:
            break;
    }
    return "cancelled";
}
}  // namespace

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// Expects the node or the priority to be set already. The flags and old touch claims are reset, so
// nothing from an earlier registration carries over. A listener added by a handler misses the
// event being delivered, whose order is already fixed.
void EventDispatcher::addListener(EventListener* listener) {
    listener->registered_ = true;
    listener->removed_ = false;
    listener->order_ = nextOrder_++;
    if (listener->getType() == Event::Type::TOUCH) {
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();
    }
    listeners_.push_back(listener);
    listenersChanged();
}

bool EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        logWarning("EventDispatcher: a listener needs a node and can be added once");
        return false;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    addListener(listener);
    return true;
}

// Zero is refused because it is the value scene-graph listeners carry.
bool EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0 || listener->registered_) {
        logWarning("EventDispatcher: a fixed priority is not 0 and a listener can be added once");
        return false;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    addListener(listener);
    return true;
}

// The marks are set first, so a delivery under way skips the listener when it reaches it.
void EventDispatcher::removeListenerAt(std::size_t index) {
    EventListener* listener = listeners_[index];
    listener->registered_ = false;
    listener->removed_ = true;
    listener->node_ = nullptr;
    listenersChanged();
    if (dispatchDepth_ > 0) return;  // taken out when the dispatch ends
    // Holds the last reference until the entry has left the list, so whatever runs when the
    // listener is released finds the list whole.
    RefPtr<EventListener> gone = std::move(listeners_[index]);
    listeners_.erase(listeners_.begin() + long(index));
}

// Moving a removed entry out leaves an empty slot, and the empty slots are then erased: A, B
// (removed), C becomes A, empty, C and then A, C. B is released on return.
void EventDispatcher::eraseRemoved() {
    std::vector<RefPtr<EventListener>> gone;
    for (RefPtr<EventListener>& listener : listeners_) {
        if (listener->removed_) gone.push_back(std::move(listener));
    }
    if (gone.empty()) return;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<EventListener>& listener) { return !listener; }),
                     listeners_.end());
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i] == listener && !listener->removed_) {
            removeListenerAt(i);
            return;
        }
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Runs backwards because erasing an entry shifts only those after it, which have been checked.
    for (std::size_t i = listeners_.size(); i-- > 0;) {
        if (listeners_[i]->node_ == node && !listeners_[i]->removed_) removeListenerAt(i);
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (std::size_t i = listeners_.size(); i-- > 0;) {
        if (!listeners_[i]->removed_) removeListenerAt(i);
    }
    // Inside a dispatch the touches stay known, so their end can still be followed.
    if (dispatchDepth_ > 0) return;
    // Swapped out so that touches_ is already empty when the touches are released.
    std::map<int, RefPtr<Touch>> gone;
    gone.swap(touches_);
}

// No input while scenes change, from the moment a change is asked for: a second tap in the same frame
// must not ask for another.
bool EventDispatcher::isAccepting() const {
    // A fade that is already running is not a pending change, so it does not close input by
    // itself.
    return enabled_ && !Director::getInstance()->isSceneChangePending();
}

// Asked just before each call and not when the order is worked out, since an earlier handler may
// have removed, disabled or hidden a later listener. Fixed-priority listeners have no node and
// skip the node checks.
bool EventDispatcher::isDeliverable(const EventListener* listener) const {
    if (listener->removed_ || !listener->enabled_ || !listener->checkAvailable()) return false;
    const Node* node = listener->node_;
    return !node || (node->isRunning() && !node->isPaused() && node->isAncestorVisible());
}

// Nodes that have listeners, in drawing order.
void EventDispatcher::collectSceneGraph(Node* node, const std::vector<Node*>& targets,
                                        std::vector<Node*>& out) const {
    // Sorting first lets the loops split the children at z-order 0. Children at -1, 0 and 2 give:
    // child -1, the node itself, child 0, child 2. Read backwards, this is front to back.
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectSceneGraph(children[i], targets, out);
    if (std::find(targets.begin(), targets.end(), node) != targets.end()) out.push_back(node);
    for (; i < children.size(); ++i) collectSceneGraph(children[i], targets, out);
}

EventDispatcher::Ordered EventDispatcher::orderedListeners(Event::Type type) {
    const Scene* scene = Director::getInstance()->getRunningScene();
    // A kept order holds while both the scene-graph counter and the running scene are the same; a
    // change of listeners empties the whole map. The list is shared, so a delivery keeps its own
    // copy alive when a handler causes that.
    auto known = ordered_.find(type);
    if (known != ordered_.end() && known->second.graphChanges == Node::sceneGraphChanges() &&
        known->second.scene == scene)
        return known->second.listeners;
    auto listeners = std::make_shared<const std::vector<RefPtr<EventListener>>>(workOutOrder(type));
    // Working the order out sorts children, which is no change to what is drawn before what.
    ordered_[type] = KnownOrder{listeners, Node::sceneGraphChanges(), scene};
    return listeners;
}

// Joins three groups: priorities -5 and -1, then the scene's listeners, then priorities 1 and 3,
// for example. Listeners whose node is not under the running scene are left out.
std::vector<RefPtr<EventListener>> EventDispatcher::workOutOrder(Event::Type type) {
    std::vector<EventListener*> below, above;
    std::vector<Node*> targets;
    for (EventListener* listener : listeners_) {
        if (listener->removed_ || listener->getType() != type) continue;
        if (listener->node_) {
            if (std::find(targets.begin(), targets.end(), listener->node_) == targets.end()) {
                targets.push_back(listener->node_);
            }
        } else {
            (listener->fixedPriority_ < 0 ? below : above).push_back(listener);
        }
    }
    // std::sort does not keep equal elements in place, so the order of adding has to decide ties.
    auto byPriority = [](const EventListener* l, const EventListener* r) {
        return l->fixedPriority_ != r->fixedPriority_ ? l->fixedPriority_ < r->fixedPriority_
                                                      : l->order_ < r->order_;
    };
    std::sort(below.begin(), below.end(), byPriority);
    std::sort(above.begin(), above.end(), byPriority);
    std::vector<EventListener*> ordered = below;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && !targets.empty()) {
        std::vector<Node*> drawOrder;
        collectSceneGraph(scene, targets, drawOrder);
        // Front to back; a node's own listeners in the order they were added.
        for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
            for (EventListener* listener : listeners_) {
                if (listener->node_ == *node && !listener->removed_ && listener->getType() == type) {
                    ordered.push_back(listener);
                }
            }
        }
    }
    ordered.insert(ordered.end(), above.begin(), above.end());
    // The references keep a listener alive to the end of the delivery even if a handler removes
    // it.
    return std::vector<RefPtr<EventListener>>(ordered.begin(), ordered.end());
}

// A handler may dispatch again, so only the outermost call, where the depth returns to 0, erases
// the marked listeners. Each beginDispatch must be matched by one call here.
void EventDispatcher::endDispatch() {
    if (--dispatchDepth_ > 0) return;
    eraseRemoved();
}

// Keeps one Touch for each id from began to ended or cancelled. While input is not accepted the
// touch is still moved and released, but no listener is told.
void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    auto found = touches_.find(id);
    if (phase == TouchPhase::BEGAN) {
        // A finger that goes down again without lifting ends its previous touch first.
        if (found != touches_.end()) dispatchTouch(TouchPhase::CANCELLED, id, found->second->getLocation());
        // emplace does not replace an existing entry; the cancel above has erased the old one, so
        // the new touch goes in.
        found = touches_.emplace(id, RefPtr<Touch>::adopt(new Touch(id, location))).first;
    } else if (found == touches_.end()) {
        // A move or lift of a touch that is not known, such as one forgotten by
        // removeAllEventListeners, is dropped.
        return;
    } else {
        found->second->moveTo(location);
    }
    // Own reference, because a handler may cause the entry in touches_ to be erased.
    RefPtr<Touch> touch = found->second;
    if (isAccepting()) {
        // Fields are only worth making for a trace that is written.
        if (Trace::getInstance()->enabled())
            Trace::getInstance()->write("touch", TraceFields()
                                                     .add("phase", phaseName(phase))
                                                     .add("id", id)
                                                     .add("x", double(location.x))
                                                     .add("y", double(location.y)));
        deliverTouch(phase, touch);
    }
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
        // Goes over all touch listeners, including disabled or hidden ones that were not served,
        // so no claim outlives its touch.
        for (EventListener* listener : listeners_) {
            if (listener->getType() == Event::Type::TOUCH)
                static_cast<EventListenerTouchOneByOne*>(listener)->releaseTouch(touch);
        }
        // Looked up again because handlers may have changed the map. The comparison spares a new
        // touch that a handler began under the same id.
        auto current = touches_.find(id);
        if (current != touches_.end() && current->second == touch) touches_.erase(current);
    }
}

void EventDispatcher::deliverTouch(TouchPhase phase, Touch* touch) {
    beginDispatch();
    const Ordered ordered = orderedListeners(Event::Type::TOUCH);
    Event event(Event::Type::TOUCH);
    for (EventListener* base : *ordered) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isDeliverable(listener)) continue;
        event.setCurrentTarget(listener->node_);
        bool claimed = false;
        if (phase == TouchPhase::BEGAN) {
            claimed = listener->onTouchBegan(touch, &event);
            // A listener that removed itself in its handler gets no claim.
            if (claimed && !listener->removed_) listener->claimedTouches_.push_back(touch);
        } else if (listener->claimsTouch(touch)) {
            claimed = true;
            const auto& handler = phase == TouchPhase::MOVED   ? listener->onTouchMoved
                                  : phase == TouchPhase::ENDED ? listener->onTouchEnded
                                                               : listener->onTouchCancelled;
            if (handler) handler(touch, &event);
        }
        // Swallowing needs both the claim and the flag. If a front listener swallows the
        // beginning, those behind never claim that touch and so do not get its moves or its end
        // either. A claim without swallowing lets delivery go on.
        if ((claimed && listener->swallowTouches_) || event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::deliverToAll(Event::Type type,
                                   const std::function<void(EventListener*, Event*)>& call) {
    if (!isAccepting()) return;
    beginDispatch();
    const Ordered ordered = orderedListeners(type);
    Event event(type);
    for (EventListener* listener : *ordered) {
        if (!isDeliverable(listener)) continue;
        event.setCurrentTarget(listener->node_);
        call(listener, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

// Presses and releases are not paired as touches are: a release goes to whoever can hear it at
// that moment, whether or not it heard the press.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    deliverToAll(Event::Type::KEYBOARD, [key, pressed](EventListener* base, Event* event) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(key, event);
    });
}

void EventDispatcher::dispatchAcceleration(const Acceleration& reading) {
    if (!Device::isAccelerometerEnabled()) return;
    // A broken sensor or a script can say anything; listeners only see what a phone can measure.
    if (!std::isfinite(reading.x) || !std::isfinite(reading.y) || !std::isfinite(reading.z)) return;
    Acceleration copy = reading;
    // Each axis is limited by itself, so a reading of twice the limit becomes the limit. The
    // finite check must come first, since clamp lets a NaN through.
    for (double* axis : {&copy.x, &copy.y, &copy.z}) *axis = std::clamp(*axis, -MAX_READING_G, MAX_READING_G);
    // Listeners get a pointer to a local copy, valid only during the call.
    deliverToAll(Event::Type::ACCELERATION, [&copy](EventListener* base, Event* event) {
        static_cast<EventListenerAcceleration*>(base)->onAccelerationEvent(&copy, event);
    });
}

// The touches are copied first because each cancel erases its entry from touches_. One that a
// handler has ended in the meantime is no longer found and is skipped.
void EventDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& entry : touches_) down.emplace_back(entry.first, entry.second->getLocation());
    for (const auto& touch : down) dispatchTouch(TouchPhase::CANCELLED, touch.first, touch.second);
}

namespace detail {
// A listener that has already been taken off is ignored, so a registration may outlast it.
void removeRegisteredListener(EventDispatcher* dispatcher, EventListener* listener) {
    dispatcher->removeEventListener(listener);
}
}  // namespace detail

}  // namespace engine
