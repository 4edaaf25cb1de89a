#pragma once

namespace engine {

// Engine objects (everything derived from Ref, and the director, caches, scheduler and dispatcher that hold
// them) belong to the main thread: reference counts and the autorelease pool take no locks. A worker may do
// only work that touches none of them: decoding an image file into a plain SDL_Surface, which the main
// thread then hands to Texture2D::createWithSurface, or stepping a b2World that nothing else touches until
// the step is over. Builds with SWINGBERRY_THREAD_CHECKS (debug and sanitizer builds) abort when an engine
// object is retained, released or autoreleased on any other thread, naming its class.

// The thread that started the process (taken before main runs).
bool isMainThread();

}  // namespace engine
