/*
 * Writes bytes to a new file by asking for a free name, creating it exclusively, and trying again
 * if the name has been taken meanwhile.
 */
#include "library/PresetFiles.h"

#include "log/Logger.h"
#include "shell/FileUtils.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Another program may take each free name just before we create it; past a few tries something is wrong.
constexpr int kAttempts = 16;

void logError(const std::string& text)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::err, text);
}

} // namespace

QString writeNewPresetFile(const QDir& directory, const QString& name, const QString& extension,
                           const std::string& bytes)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString path = generateUniqueFilePath(directory, name, extension);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The name was taken, so another one is tried. exists() follows links and is false for
            // a link whose target is missing, hence the separate link check. Other causes, such as
            // a missing directory, would fail again and end the loop.
            if (file.exists() || QFileInfo(path).isSymLink()) {
                continue;
            }
            logError("Unable to open file: " + file.errorString().toStdString());
            return {};
        }
        const qint64 size = static_cast<qint64>(bytes.size());
        // A short write counts as failure. QFile buffers, so flush() is needed to see a full disk
        // here, before close().
        const bool written = file.write(bytes.data(), size) == size && file.flush();
        if (!written) {
            logError("Failed to write to file: " + file.errorString().toStdString());
            file.close();
            file.remove();
            return {};
        }
        file.close();
        return path;
    }
    logError("Unable to find a free file name for " + name.toStdString());
    return {};
}
