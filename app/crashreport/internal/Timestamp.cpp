#include "crashreport/internal/Timestamp.h"

#include <time.h>

#include <mutex>
#include <random>

namespace crashreport::internal {

namespace {

void putDigits(char* out, std::int64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    std::int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --quotient;
    }
    return quotient;
}

} // namespace

void formatUtcTimestamp(std::int64_t msSinceEpoch, char (&out)[kTimestampLength + 1])
{
    std::int64_t const days = floorDiv(msSinceEpoch, 86'400'000);
    std::int64_t const msOfDay = msSinceEpoch - days * 86'400'000;

    // Days to the proleptic Gregorian calendar (H. Hinnant's civil_from_days).
    std::int64_t const shifted = days + 719'468;
    std::int64_t const era = floorDiv(shifted, 146'097);
    std::int64_t const dayOfEra = shifted - era * 146'097;
    std::int64_t const yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    std::int64_t const dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t const monthIndex = (5 * dayOfYear + 2) / 153;
    std::int64_t const day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    std::int64_t const month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999) {
        year = year < 0 ? 0 : 9999;
    }

    putDigits(out, year, 4);
    out[4] = '-';
    putDigits(out + 5, month, 2);
    out[7] = '-';
    putDigits(out + 8, day, 2);
    out[10] = 'T';
    putDigits(out + 11, msOfDay / 3'600'000, 2);
    out[13] = ':';
    putDigits(out + 14, msOfDay / 60'000 % 60, 2);
    out[16] = ':';
    putDigits(out + 17, msOfDay / 1000 % 60, 2);
    out[19] = '.';
    putDigits(out + 20, msOfDay % 1000, 3);
    out[23] = 'Z';
    out[24] = '\0';
}

std::int64_t nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

std::string timestampNow()
{
    char text[kTimestampLength + 1];
    formatUtcTimestamp(nowMs(), text);
    return text;
}

std::string newUuid()
{
    struct Generator
    {
        std::mutex mutex;
        std::mt19937_64 engine{std::random_device{}()};
    };
    // Never destroyed: reports may still be written while the process's statics are torn down.
    static Generator* const generator = new Generator;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    {
        std::lock_guard<std::mutex> lock(generator->mutex);
        high = generator->engine();
        low = generator->engine();
    }
    high = (high & 0xffff'ffff'ffff'0fffULL) | 0x0000'0000'0000'4000ULL; // version 4
    low = (low & 0x3fff'ffff'ffff'ffffULL) | 0x8000'0000'0000'0000ULL;   // RFC 4122 variant

    static char const hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 60; i >= 0; i -= 4) {
        text += hex[(high >> i) & 0xf];
        if (i == 32 || i == 16) {
            text += '-';
        }
    }
    text += '-';
    for (int i = 60; i >= 0; i -= 4) {
        text += hex[(low >> i) & 0xf];
        if (i == 48) {
            text += '-';
        }
    }
    return text;
}

} // namespace crashreport::internal
