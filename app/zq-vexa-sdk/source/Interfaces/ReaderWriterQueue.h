#pragma once

// Every file of the SDK includes the lock-free queue through this header.
//
// The queue orders its element accesses with stand-alone fences, which ThreadSanitizer does not model.
// clang tells the queue about the sanitizer through __has_feature and the queue then annotates its fences;
// GCC tells only through __SANITIZE_THREAD__ (and Qt's headers define a __has_feature that always says no),
// so the same annotations are supplied here. Without them every hand-over through the queue would be
// reported as a race.
#if defined(__SANITIZE_THREAD__) && !defined(AE_TSAN_ANNOTATE_RELEASE)
extern "C" void AnnotateHappensBefore(const char*, int, void*);
extern "C" void AnnotateHappensAfter(const char*, int, void*);
namespace moodycamel {
inline int ae_tsan_global;
}
#define AE_TSAN_ANNOTATE_RELEASE()                                                                           \
    AnnotateHappensBefore(__FILE__, __LINE__, static_cast<void*>(&::moodycamel::ae_tsan_global))
#define AE_TSAN_ANNOTATE_ACQUIRE()                                                                           \
    AnnotateHappensAfter(__FILE__, __LINE__, static_cast<void*>(&::moodycamel::ae_tsan_global))
#endif

#include <readerwriterqueue/readerwriterqueue.h>
