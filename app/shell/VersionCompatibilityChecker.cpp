/*
 * Parses two version texts into numbers and derives from their major and minor parts which side is
 * older. Both setters go through parseVersion, and status is computed afresh from the stored
 * numbers on each call, so no cached result can go stale.
 */
#include "shell/VersionCompatibilityChecker.h"

#include <QVector>

#include <limits>
#include <utility>

namespace {

// QChar::isDigit would also accept digits of other scripts, for which subtracting '0' in
// parseVersion gives no decimal value.
bool isAsciiDigit(QChar character)
{
    return character.unicode() >= '0' && character.unicode() <= '9';
}

// Major and minor; a missing minor counts as 0, later segments do not count.
std::pair<int, int> majorMinor(const QVersionNumber& version)
{
    return {version.majorVersion(), version.segmentCount() > 1 ? version.minorVersion() : 0};
}

} // namespace

VersionCompatibilityChecker::VersionCompatibilityChecker(QObject* parent) : QObject(parent) {}

QString VersionCompatibilityChecker::firmwareVersion() const
{
    return mFirmwareVersion.toString();
}

QString VersionCompatibilityChecker::requiredVersion() const
{
    return mRequiredVersion.toString();
}

void VersionCompatibilityChecker::setFirmwareVersion(const QString& text)
{
    const QVersionNumber version = parseVersion(text);
    // All segments are compared here, unlike in status: going from 1.8.1 to 1.8.2 announces a new
    // version while the status stays the same.
    if (version.segments() != mFirmwareVersion.segments()) {
        mFirmwareVersion = version;
        emit firmwareVersionChanged(firmwareVersion());
    }
    emit statusChanged(status());
}

void VersionCompatibilityChecker::setRequiredVersion(const QString& text)
{
    const QVersionNumber version = parseVersion(text);
    if (version.segments() != mRequiredVersion.segments()) {
        mRequiredVersion = version;
        emit requiredVersionChanged(requiredVersion());
    }
    emit statusChanged(status());
}

int VersionCompatibilityChecker::status() const
{
    if (mFirmwareVersion.isNull() || mRequiredVersion.isNull()) {
        return None;
    }
    const auto required = majorMinor(mRequiredVersion);
    const auto firmware = majorMinor(mFirmwareVersion);
    // Pairs compare the major first, then the minor, as numbers: required 1.10 against firmware
    // 1.9 gives UpdateFirmware, since 10 exceeds 9.
    if (required > firmware) {
        return UpdateFirmware;
    }
    if (required < firmware) {
        return UpdateControlApp;
    }
    return None;
}

QVersionNumber VersionCompatibilityChecker::parseVersion(const QString& text)
{
    QVector<int> segments;
    int position = 0;
    const int length = text.size();
    while (position < length && isAsciiDigit(text.at(position))) {
        // Wider than int, so that a segment past the int range is noticed before it is narrowed:
        // "1.2147483648" yields just 1.
        qint64 value = 0;
        int end = position;
        while (end < length && isAsciiDigit(text.at(end))) {
            value = value * 10 + (text.at(end).unicode() - '0');
            if (value > std::numeric_limits<int>::max()) {
                // A segment no version reaches: the number ends before it.
                return QVersionNumber(segments);
            }
            ++end;
        }
        segments.append(static_cast<int>(value));
        // Another segment only when a digit follows the dot ("1.8." is 1.8).
        if (end + 1 < length && text.at(end) == QLatin1Char('.') && isAsciiDigit(text.at(end + 1))) {
            position = end + 1;
        } else {
            break;
        }
    }
    // Without a leading digit the list is empty and the number null, which status reads as
    // unknown; "0" gives one segment and counts as known.
    return QVersionNumber(segments);
}
