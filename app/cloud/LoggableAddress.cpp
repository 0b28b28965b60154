// What of a cloud address may be logged. A wrong setting must be found from its log line, but an address
// may carry a user and password, and QUrl's reading is no help: it takes "http:user:secret@host" for a
// path, "user:secret@host" for a scheme and a path, and gives no text at all for the addresses it finds
// invalid. The text is read as written instead, and anything that could be user information goes.
#include "cloud/CloudAddress.h"

#include <QByteArray>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>

namespace cloudaddress {

namespace {

const QString kLeftOut = QStringLiteral("(the rest left out: it may hold a password)");

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Where an address's user information would begin: after its "scheme://", or at its start otherwise. A
// scheme without "//" cannot be told from a user name ("alice:secret@host"), so it is no scheme here.
int authorityStart(const QString& address)
{
    const int schemeEnd = address.indexOf(QLatin1String("://"));
    if (schemeEnd <= 0 || !isAsciiLetter(address.at(0)))
        return 0;
    for (int i = 1; i < schemeEnd; ++i) {
        const QChar c = address.at(i);
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('+') &&
            c != QLatin1Char('-') && c != QLatin1Char('.'))
            return 0;
    }
    return schemeEnd + 3;
}

// Whether a percent sign of the text starts no "%XX": a decoder may then swallow the characters after it,
// an '@' among them ("%@" reads as one byte), or take them in a way of its own.
bool holdsAStrayPercent(const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '%')
            continue;
        if (i + 2 >= bytes.size() || !isxdigit(static_cast<unsigned char>(bytes.at(i + 1))) ||
            !isxdigit(static_cast<unsigned char>(bytes.at(i + 2))))
            return true;
    }
    return false;
}

// Whether the text holds an '@' once read the way a server or a later reader might: as written and
// percent-decoded (as often as it stays encoded), with the look-alikes of '@' folded into it. A text that
// cannot be read one way only (a stray '%', a control character such as NUL, where a reader may stop or
// go on) counts as holding one.
bool holdsAnAt(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    for (int round = 0; round < 8; ++round) {
        // The whole text, NULs and what follows them included.
        const QString read = QString::fromUtf8(bytes.constData(), bytes.size());
        if (read.normalized(QString::NormalizationForm_KC).contains(QLatin1Char('@')) || holdsAStrayPercent(bytes) ||
            std::any_of(read.begin(), read.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
            return true;
        const QByteArray decoded = QByteArray::fromPercentEncoding(bytes);
        if (decoded == bytes)
            return false;
        bytes = decoded;
    }
    return true;
}

} // namespace

QString loggable(const QString& address)
{
    const int start = authorityStart(address);
    const QString scheme = address.left(start);
    const QString rest = address.mid(start);
    const int at = rest.indexOf(QLatin1Char('@'));
    if (at < 0)
        return holdsAnAt(rest) ? scheme + kLeftOut : address;
    // A password may hold any character, '/', '?', '#' and '@' among them: the user information ends at
    // the one '@' of the text only when none of those stands before it and no other '@', written or
    // encoded, follows it.
    const bool separatorBefore = rest.left(at).contains(QRegularExpression(QStringLiteral("[/?#]")));
    const QString afterAt = rest.mid(at + 1);
    if (separatorBefore || holdsAnAt(afterAt))
        return scheme + kLeftOut;
    return scheme + afterAt;
}

} // namespace cloudaddress
