#pragma once

#include <QLatin1String>
#include <QString>

#include <cstddef>

// "text"_qs: a QString from UTF-8, up to the first NUL, exactly like QString's const char* constructor.
inline QString operator"" _qs(const char* text, std::size_t /*length*/)
{
    return QString::fromUtf8(text);
}

// "text"_ql1s: a Latin-1 view of the whole literal.
inline QLatin1String operator"" _ql1s(const char* text, std::size_t length)
{
    return QLatin1String(text, static_cast<int>(length));
}
