#pragma once

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>

#define ZQ_PRINTF_FORMAT(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))

namespace zorv {
// printf into a std::string (length measured first, so any length fits).
std::string vformat(const char* format, va_list args) ZQ_PRINTF_FORMAT(1, 0);
std::string format(const char* format, ...) ZQ_PRINTF_FORMAT(1, 2);
} // namespace zorv

// Where every printed SDK line is also appended, when the file can be opened for appending.
// Not const so that tests and odd installations can point it elsewhere before logging starts.
extern const char* DEBUG_FILE_OUTPUT;

// The device SDK's own log: printf-style lines with a time stamp on standard output (CR LF line ends),
// mirrored into DEBUG_FILE_OUTPUT. Category lines (info) print only for enabled categories; warning and
// error lines (standardInfo) print only while the standard categories are enabled. A notice is a warning
// line that prints whatever is enabled.
//
// Formats are always string literals: text that comes from the device, a file or the user is passed as
// a "%s" argument, never as the format.
class QuarneDebug
{
public:
    static constexpr int MAX_CATEGORIES = 10;

    static void info(const char* category, const char* format, ...) ZQ_PRINTF_FORMAT(2, 3);
    static void info(const std::string& category, const char* format, ...) ZQ_PRINTF_FORMAT(2, 3);

    static void standardInfo(const char* level, const char* file, int line, const char* format, ...)
        ZQ_PRINTF_FORMAT(4, 5);
    static void standardInfo(const std::string& level, const std::string& file, int line, const char* format,
                             ...) ZQ_PRINTF_FORMAT(4, 5);

    // For the few warnings that every run's log must hold, "--extended-logs" or not: a request that the
    // device leaves unanswered, which the user otherwise sees only as a wait that ends unconfirmed.
    static void notice(const char* file, int line, const char* format, ...) ZQ_PRINTF_FORMAT(3, 4);

    // Whether a line of the category, or a warning or error line, would print now. Callers whose
    // arguments cost something to build (a message's text, a document) ask first, so that a switched-off
    // line builds nothing; the macros below do so for every line.
    static bool isInfoEnabled(const char* category);
    static bool isStandardEnabled() { return standardCategoriesEnabled; }

    // The category list keeps the caller's pointer: pass string literals.
    static void enableInfoCategory(const char* category);
    static void disableInfoCategory(const char* category);
    static void enableAllInfoCategories();
    static void disableAllInfoCategories();
    static void enableStandardInfoCategories();
    static void disableStandardInfoCategories();
    static void disableAllNonStandardInfoCategories();

    // va_list forms, for wrappers that keep their callers' format checks.
    static void vinfo(const char* category, const char* format, va_list args) ZQ_PRINTF_FORMAT(2, 0);
    static void vstandardInfo(const char* level, const char* file, int line, const char* format, va_list args)
        ZQ_PRINTF_FORMAT(4, 0);

    static const char* infoCategoryList[MAX_CATEGORIES];
    static int infoCategoryIndex;
    static std::chrono::steady_clock::time_point time0;
    static bool allNonStandardCategoriesEnabled;
    static bool standardCategoriesEnabled;

private:
    static void clearCategorySlots();
    static void writeStandardLine(const char* level, const char* file, int line, const char* format,
                                  va_list args) ZQ_PRINTF_FORMAT(4, 0);
};

// Logs a warning or an error with the caller's position; an error line is followed by a flush. The
// arguments are evaluated only when the line prints.
#define ZQ_WARN(...)                                                                                         \
    (::QuarneDebug::isStandardEnabled() ? ::QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, __VA_ARGS__) \
                                        : void())
#define ZQ_ERROR(...)                                                                                        \
    do {                                                                                                     \
        if (::QuarneDebug::isStandardEnabled()) {                                                            \
            ::QuarneDebug::standardInfo("Error", __FILE__, __LINE__, __VA_ARGS__);                           \
            std::fflush(stdout);                                                                             \
        }                                                                                                    \
    } while (false)
// A warning line printed in every run; see QuarneDebug::notice.
#define ZQ_NOTICE(...) ::QuarneDebug::notice(__FILE__, __LINE__, __VA_ARGS__)
// A category line whose arguments are evaluated only when the category prints.
#define ZQ_INFO(category, ...)                                                                               \
    do {                                                                                                     \
        if (::QuarneDebug::isInfoEnabled(category)) {                                                        \
            ::QuarneDebug::info(category, __VA_ARGS__);                                                      \
        }                                                                                                    \
    } while (false)
