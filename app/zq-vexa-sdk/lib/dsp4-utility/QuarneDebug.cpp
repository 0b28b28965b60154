/*
 * Formats printf-style log lines, stamps them with the seconds since start-up, prints them on
 * standard output and tries to append them to the debug file. The variadic entry points only wrap
 * their arguments in a va_list; vinfo and vstandardInfo then drop a line whose switch is off,
 * while notice goes past that test. The switches are plain static state, a table of category names
 * with its counter and two flags, and no lock protects them.
 */
#include "dsp4-utility/QuarneDebug.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

const char* DEBUG_FILE_OUTPUT = "/run/DebugLog.txt";

const char* QuarneDebug::infoCategoryList[QuarneDebug::MAX_CATEGORIES] = {"", "", "", "", "",
                                                                          "", "", "", "", ""};
int QuarneDebug::infoCategoryIndex = 0;
// Time stamps count from here. The steady clock never runs backwards, so setting the system clock
// cannot upset the order of the stamps.
std::chrono::steady_clock::time_point QuarneDebug::time0 = std::chrono::steady_clock::now();
bool QuarneDebug::allNonStandardCategoriesEnabled = false;
bool QuarneDebug::standardCategoriesEnabled = false;

namespace {

double secondsSinceStart()
{
    const auto elapsed = std::chrono::steady_clock::now() - QuarneDebug::time0;
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1e9;
}

void writeConsoleLine(const std::string& line)
{
    // One write per line keeps lines of concurrent callers whole.
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// Appends to the debug file when it can be opened; on a desktop it usually cannot, and that is fine.
// The file is never reached through a symbolic link.
void appendToDebugFile(const std::string& line)
{
    const char* path = DEBUG_FILE_OUTPUT;
    // A null or empty path switches the file copy off.
    if (path == nullptr || *path == '\0') {
        return;
    }
    // Opened anew for each line, so a changed DEBUG_FILE_OUTPUT takes effect at the next one.
    // O_APPEND puts each write at the file's current end, even when another process appends to it
    // too.
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    const char* data = line.data();
    size_t left = line.size();
    // write may take fewer bytes than asked, so the rest is offered again; on an error the
    // remainder of the line is dropped without a report.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written <= 0) {
            break;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    ::close(fd);
}

} // namespace

std::string zorv::vformat(const char* format, va_list args)
{
    // The measuring pass uses up a va_list, so it runs on a copy and leaves args for the second
    // pass. After the return the caller's args is spent and must not be read again.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // A negative length is a formatting error, zero an empty result; both give an empty string.
    if (length <= 0) {
        return {};
    }
    // One byte more for the NUL that vsnprintf writes and the returned string leaves out: "abc"
    // measures 3 and needs 4.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string zorv::format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = zorv::vformat(format, args);
    va_end(args);
    return text;
}

void QuarneDebug::clearCategorySlots()
{
    for (auto& slot : infoCategoryList) {
        slot = "";
    }
}

void QuarneDebug::info(const char* category, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vinfo(category, format, args);
    va_end(args);
}

void QuarneDebug::info(const std::string& category, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vinfo(category.c_str(), format, args);
    va_end(args);
}

bool QuarneDebug::isInfoEnabled(const char* category)
{
    // Logging only reads the category table: it is written at start-up by the enable and disable calls
    // alone, so lines may be logged from any thread.
    if (allNonStandardCategoriesEnabled) {
        return true;
    }
    if (category == nullptr) {
        return false;
    }
    for (const char* slot : infoCategoryList) {
        if (std::strcmp(category, slot) == 0) {
            return true;
        }
    }
    return false;
}

void QuarneDebug::vinfo(const char* category, const char* format, va_list args)
{
    if (!isInfoEnabled(category)) {
        return;
    }
    // Read once, so that the console line and the file line carry the same stamp.
    const double t = secondsSinceStart();
    const std::string message = zorv::vformat(format, args);
    writeConsoleLine(zorv::format("[%12.6f] %s: ", t, category) + message + "\r\n");
    appendToDebugFile(zorv::format("[%12.6f] %s: ", t, category) + message + "\n");
}

void QuarneDebug::standardInfo(const char* level, const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vstandardInfo(level, file, line, format, args);
    va_end(args);
}

void QuarneDebug::standardInfo(const std::string& level, const std::string& file, int line,
                               const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vstandardInfo(level.c_str(), file.c_str(), line, format, args);
    va_end(args);
}

void QuarneDebug::vstandardInfo(const char* level, const char* file, int line, const char* format,
                                va_list args)
{
    if (!standardCategoriesEnabled) {
        return;
    }
    writeStandardLine(level, file, line, format, args);
}

void QuarneDebug::notice(const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeStandardLine("Warn", file, line, format, args);
    va_end(args);
}

// Tests no switch itself: vstandardInfo has done so before the call, and notice depends on the
// test being absent here.
void QuarneDebug::writeStandardLine(const char* level, const char* file, int line, const char* format,
                                    va_list args)
{
    const double t = secondsSinceStart();
    const std::string message = zorv::vformat(format, args);
    writeConsoleLine(zorv::format("[%12.6f] %s: %d: %s: ", t, file, line, level) + message + "\r\n");
    appendToDebugFile(zorv::format("[%12.6f] %s: %d: %s:", t, file, line, level) + message + "\n");
}

void QuarneDebug::enableInfoCategory(const char* category)
{
    if (infoCategoryIndex == MAX_CATEGORIES) {
        ZQ_ERROR("%s",
                 "QuarneDebug: Category list full, either increase MAX_CATEGORIES or disable categories.");
    }
    if (infoCategoryIndex == 0) {
        clearCategorySlots();
    }
    // A name already in the table is left alone, so enabling it twice counts once and a single
    // disable removes it.
    for (const char* slot : infoCategoryList) {
        if (std::strcmp(slot, category) == 0) {
            return;
        }
    }
    // Takes the first free slot, which may be a gap left by disableInfoCategory. In a full table
    // no slot matches and the category is not added.
    for (auto& slot : infoCategoryList) {
        if (*slot == '\0') {
            slot = category;
            ++infoCategoryIndex;
            return;
        }
    }
}

void QuarneDebug::disableInfoCategory(const char* category)
{
    if (infoCategoryIndex == 0) {
        clearCategorySlots();
    }
    // Empties the slot in place without moving the others, so the counter tells how many names are
    // held, not where the next free slot is.
    for (auto& slot : infoCategoryList) {
        if (std::strcmp(slot, category) == 0) {
            slot = "";
            --infoCategoryIndex;
            return;
        }
    }
}

// Sets the flags and leaves the table as it is. While the first flag is set, isInfoEnabled answers
// before it looks at the table, so disabling a single category silences nothing.
void QuarneDebug::enableAllInfoCategories()
{
    allNonStandardCategoriesEnabled = true;
    standardCategoriesEnabled = true;
}

void QuarneDebug::disableAllInfoCategories()
{
    clearCategorySlots();
    infoCategoryIndex = 0;
    allNonStandardCategoriesEnabled = false;
    standardCategoriesEnabled = false;
}

void QuarneDebug::enableStandardInfoCategories()
{
    standardCategoriesEnabled = true;
}

void QuarneDebug::disableStandardInfoCategories()
{
    standardCategoriesEnabled = false;
}

// Warning and error lines keep their setting here, unlike in disableAllInfoCategories.
void QuarneDebug::disableAllNonStandardInfoCategories()
{
    clearCategorySlots();
    infoCategoryIndex = 0;
    allNonStandardCategoriesEnabled = false;
}
