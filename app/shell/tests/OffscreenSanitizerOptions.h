#pragma once

// Include from the one file of a test executable that holds its main().

#if defined(__SANITIZE_ADDRESS__)
// Qt 5.15's offscreen platform never frees its screen and cursor. Those blocks are allocated only inside
// the platform plugin, which the full stacks show (the fast unwinder stops at Qt's frames).
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}
#endif
