/*
 * Builds the whole message once, at construction, and stores it in the object, so what() only
 * returns a pointer, valid as long as the exception lives.
 */
#include "dsp4-utility/Exception.h"

#include <cstdarg>

namespace zorv {

Exception::Exception(const char* file, int line, const char* format, ...) : std::runtime_error(file)
{
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    mMessage = std::string(file) + ": " + std::to_string(line) + ": " + text + "\r\n";
}

Exception::~Exception() = default;

const char* Exception::what() const noexcept
{
    return mMessage.c_str();
}

} // namespace zorv
