#pragma once

// Hand-overs through Qt's event queue, made visible to ThreadSanitizer. Qt is not built with the
// sanitizer, so the lock that orders a posted event for the receiving thread is invisible to it: the
// posting thread announces the complete event just before it posts it, and the receiving thread accepts
// it before it reads anything of it. Without the sanitizer both do nothing.

#if defined(__SANITIZE_THREAD__)
extern "C" void AnnotateHappensBefore(const char*, int, void*);
extern "C" void AnnotateHappensAfter(const char*, int, void*);
#endif

namespace hand_over {

inline void announce([[maybe_unused]] const void* event)
{
#if defined(__SANITIZE_THREAD__)
    AnnotateHappensBefore(__FILE__, __LINE__, const_cast<void*>(event));
#endif
}

inline void accept([[maybe_unused]] const void* event)
{
#if defined(__SANITIZE_THREAD__)
    AnnotateHappensAfter(__FILE__, __LINE__, const_cast<void*>(event));
#endif
}

} // namespace hand_over
