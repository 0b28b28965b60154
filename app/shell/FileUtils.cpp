#include "shell/FileUtils.h"

#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

// Names that Windows reserves for devices; a file exported under one of them could not be copied there.
const QStringList& kReservedFileNames()
{
    static const QStringList names = [] {
        QStringList result{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                           QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i) {
            result << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        }
        return result;
    }();
    return names;
}

// Base names come from preset names, which the device and other users supply. A cap well under the file
// systems' 255-byte name limit leaves room for the counter and the extension even in 3-byte UTF-8.
constexpr int kMaxBaseNameLength = 64;

QString sanitizedBaseName(const QString& baseName)
{
    static const QRegularExpression removed(QStringLiteral(R"([\\/:*?"<>|.])"));
    // Control characters (a newline in a preset name) would make a name that tools and shells mangle.
    static const QRegularExpression control(QStringLiteral(R"([\x{0}-\x{1f}\x{7f}])"));
    QString name = baseName;
    name.remove(removed);
    name.remove(control);
    name = name.trimmed();
    if (name.size() > kMaxBaseNameLength) {
        name.truncate(kMaxBaseNameLength);
        if (name.at(name.size() - 1).isHighSurrogate()) {
            name.chop(1);
        }
        name = name.trimmed();
    }
    if (kReservedFileNames().contains(name, Qt::CaseInsensitive)) {
        name += QStringLiteral("_file");
    }
    if (name.isEmpty()) {
        name = QStringLiteral("file");
    }
    return name;
}

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links, so a dangling link would look free although writing there would follow it.
    return info.exists() || info.isSymLink();
}

} // namespace

QString generateUniqueFilePath(const QDir& directory, const QString& baseName, const QString& extension)
{
    const QString name = sanitizedBaseName(baseName);
    QString candidate = name + extension;
    for (qulonglong n = 1;; ++n) {
        const QString path = directory.filePath(candidate);
        if (!isTaken(path)) {
            return path;
        }
        // One-pass arguments: a "%1" inside a preset name must not be taken for a placeholder.
        candidate = QStringLiteral("%1 (%2)%3").arg(name, QString::number(n), extension);
    }
}

bool writeToFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "Unable to open file: " + file.errorString().toStdString());
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "Failed to write to file: " + file.errorString().toStdString());
        return false;
    }
    return true;
}

QUrl localFileUrl(const QString& typedPath)
{
    const QString path = typedPath.trimmed();
    if (path.isEmpty()) {
        return {};
    }
    return QUrl::fromLocalFile(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}
