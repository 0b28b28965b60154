#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <stdexcept>
#include <string>

namespace zorv {

// The SDK's one exception type. Its text reads "<file>: <line>: <message>\r\n"; the runtime_error base
// holds only the file name.
class Exception : public std::runtime_error
{
public:
    Exception(const char* file, int line, const char* format, ...) ZQ_PRINTF_FORMAT(4, 5);
    ~Exception() override;

    const char* what() const noexcept override;

private:
    std::string mMessage;
};

} // namespace zorv

// Throws a zorv::Exception carrying the position of the throw.
#define ZQ_THROW(...) throw ::zorv::Exception(__FILE__, __LINE__, __VA_ARGS__)
