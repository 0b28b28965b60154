/*
 * Judges a name by its length and characters alone, without touching the file system.
 */
#include "settings/BackupName.h"

namespace BackupName {

bool isValid(const QString& name)
{
    // Two dots in a row are refused anywhere in the name: "a..b" fails, "a.b" passes.
    if (name.isEmpty() || name.size() > kMaxLength || name == QLatin1String(".") ||
        name == QLatin1String("..") || name.contains(QLatin1String(".."))) {
        return false;
    }
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

} // namespace BackupName
