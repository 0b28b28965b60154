#include "shell/Screenshot.h"

#include "log/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QSaveFile>

#include <exception>
#include <stdexcept>

namespace {

const QString kScreenshotDirectory = QStringLiteral("/tmp/screenshots/");

QString saveScreenshot(QQuickWindow* window)
{
    QDir().mkpath(kScreenshotDirectory);
    const QString path = kScreenshotDirectory + QStringLiteral("screenshot-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd-hh.mm.ss")) +
                         QStringLiteral(".png");

    const QImage image = window ? window->grabWindow() : QImage();
    if (image.isNull()) {
        throw std::runtime_error("Screenshot capturing failed");
    }
    // The directory is shared under /tmp: writing a new file and renaming it over the name replaces
    // whatever sits there (an earlier shot, or a planted link) instead of writing through it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        throw std::runtime_error("Cannot save screenshot as " + path.toStdString());
    }
    return path;
}

} // namespace

void tryCaptureScreenshot(QQuickWindow* window)
{
    try {
        const QString path = saveScreenshot(window);
        Logger::get().write(LogCategory::Server, spdlog::level::info,
                            "Screenshot saved as: " + path.toStdString());
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Server, spdlog::level::warn, error.what());
    }
}
