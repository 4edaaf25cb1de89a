#pragma once

#include <type_traits>
#include <utility>

#include "engine/MainThread.h"

namespace engine {

// Intrusive reference count. A new object starts at 1; autorelease() hands that reference to the pool,
// which the Director drains once per frame. Main thread only (see MainThread.h).
class Ref {
  public:
    void retain() {
        checkThread("retain");
        ++referenceCount_;
    }
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

  protected:
    Ref() = default;
    virtual ~Ref() = default;

  private:
    void checkThread(const char* call) const {
#if SWINGBERRY_THREAD_CHECKS
        if (!isMainThread()) abortOffMainThread(call);
#else
        (void)call;
#endif
    }
    [[noreturn]] void abortOffMainThread(const char* call) const;

    unsigned referenceCount_ = 1;
};

// Releases every autoreleased object (and those autoreleased while doing so).
void drainAutoreleasePool();
// Objects waiting in the pool.
std::size_t autoreleasePoolSize();

// A retaining pointer for owners outside the node tree.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { retainObject(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    RefPtr(const RefPtr<U>& other) : object_(other.get()) {
        retainObject();
    }
    ~RefPtr() { releaseObject(); }
    // Takes over the reference a new object starts with, instead of adding one.
    static RefPtr adopt(T* object) {
        RefPtr owner;
        owner.object_ = object;
        return owner;
    }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            object_ = other.object_;
            other.object_ = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == object_) return;
        T* old = object_;
        object_ = object;
        retainObject();
        if (old) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

  private:
    void retainObject() {
        if (object_) object_->retain();
    }
    void releaseObject() {
        if (object_) object_->release();
        object_ = nullptr;
    }
    T* object_ = nullptr;
};

namespace detail {
template <class T, class = void>
struct HasInit : std::false_type {};
template <class T>
struct HasInit<T, std::void_t<decltype(std::declval<T&>().init())>> : std::true_type {};

// Takes a freshly made object: on a successful init it is autoreleased, else destroyed.
template <class T>
T* autoreleasedIf(T* object, bool ok) {
    if (!ok) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}
}  // namespace detail

// new T(args...), then init() when T has one; autoreleased, or nullptr when init fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    bool ok = true;
    if constexpr (detail::HasInit<T>::value) ok = object->init();
    return detail::autoreleasedIf(object, ok);
}

// new T(), then init with the given member call; autoreleased, or nullptr when it fails.
template <class T, class Init>
T* createWith(Init&& init) {
    T* object = new T();
    return detail::autoreleasedIf(object, init(object));
}

}  // namespace engine

// static T* create(): new T, init(), autorelease.
#define ENGINE_CREATE_FUNC(T)                   \
    static T* create() {                        \
        return ::engine::makeAutoreleased<T>(); \
    }
